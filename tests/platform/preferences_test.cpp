/*
 * Checks that preferences are held in memory, written out by a frame or by Save, and read back
 * from a file placed beforehand. The saving tests compare the file with kSaved byte for byte, so
 * order and escaping count too.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/log_watch.h"

namespace dl {
namespace {

// Keys and string values are form-encoded, so an = or a line break within them cannot be taken for
// the file's own.
constexpr const char* kSaved = "a+%3D+b = string.+x%0A\ncount = int.-7\n";

std::string FilePath() {
  return DataFolder::Path("preferences.txt");
}

TEST(Preferences, ChangesAreSavedByTheNextFrame) {
  Preferences::SetInt("count", -7);
  Preferences::SetString("a = b", " x\n");
  Preferences::SetString("gone", "soon");
  test::RunFrames();
  Preferences::DeleteKey("gone");
  test::RunFrames();
  EXPECT_EQ(Files::Read(FilePath()), kSaved);
}

TEST(Preferences, SavedValuesComeBackWithTheirKinds) {
  Files::Write(FilePath(), kSaved);
  EXPECT_EQ(Preferences::GetInt("count"), -7);
  EXPECT_EQ(Preferences::GetString("a = b"), " x\n");
  EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
  EXPECT_EQ(Preferences::GetInt("a = b", 1), 1);
  EXPECT_FALSE(Preferences::HasKey("other"));
}

TEST(Preferences, ADamagedFileKeepsWhatCanBeRead) {
  // 99999999999 does not fit an int and the last line is cut short, so both give the fallback,
  // under a single complaint.
  Files::Write(FilePath(), "\xFF\x01garbage\nhuge = int.99999999999\ncount = int.3\ncut = in");
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetInt("huge", 1), 1);
  EXPECT_EQ(Preferences::GetInt("cut", 1), 1);
  EXPECT_EQ(test::TakeComplaints("is damaged"), 1);
}

TEST(Preferences, AFullDiskIsReportedOnceAndTheValuesWaitForRoom) {
  {
    // The disk is full only within this block; the Save after it must still find both values.
    const test::FullDisk disk;
    Preferences::SetInt("count", -7);
    Preferences::Save();
    Preferences::SetString("a = b", " x\n");
    test::RunFrames();
  }
  EXPECT_EQ(test::TakeComplaints("only for this run"), 1);
  Preferences::Save();
  EXPECT_EQ(Files::Read(FilePath()), kSaved);
}

}  // namespace
}  // namespace dl
