/*
 * Checks the log file through the files it leaves in the data folder and through captured stderr.
 * Opening sets the cap, and later Log calls write to the file.
 */
#include "platform/log_file.h"

#include <gmock/gmock.h>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::Le;
using testing::SizeIs;

TEST(LogFile, StaysUnderItsCapAcrossRunsAndCopiesErrorsToStderr) {
  // The first line takes 33 bytes, and 190 + 33 is over 200, so the old content must leave log.txt
  // before it is written.
  Files::Write(DataFolder::Path("log.txt"), std::string(190, 'x'));
  LogFile::Open(200);
  testing::internal::CaptureStderr();
  Log::Info("first");
  EXPECT_EQ(Files::Read(DataFolder::Path("log.txt")), "2026-03-04T04:00:00.000Z I first\n");

  for (int i = 0; i < 50; ++i) Log::Info("chatter");
  Log::Error("trouble");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "trouble\n");
  EXPECT_THAT(Files::Read(DataFolder::Path("log.txt")).value(),
              AllOf(SizeIs(Le(200)), EndsWith(" E trouble\n")));
  EXPECT_THAT(Files::Read(DataFolder::Path("log.old.txt")).value(), SizeIs(Le(200)));
  test::TakeComplaints("trouble");
}

TEST(LogFile, AnUnusableDataFolderIsReportedOnce) {
  // A plain file stands where the parent folder should be, so no folder can be created below it.
  Files::Write(DataFolder::Path("file"), "");
  DataFolder::Set(DataFolder::Path("file/folder"));
  LogFile::Open();
  Log::Info("goes nowhere");
  EXPECT_EQ(test::TakeComplaints("cannot create"), 1);
}

}  // namespace
}  // namespace dl
