/*
 * Checks that a file is replaced as a whole or not at all, with its folders made on the way and no
 * half-written files left beside it.
 */
#include "platform/files.h"

#include <csignal>

#include <gmock/gmock.h>

#include "platform/data_folder.h"
#include "support/full_disk.h"

namespace dl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Files, WriteMakesFoldersAndKeepsEveryByte) {
  const std::string path = DataFolder::Path("a/b/file");
  EXPECT_EQ(Files::Read(path), std::nullopt);
  EXPECT_THAT(Files::List(DataFolder::Path("a")), IsEmpty());

  const std::string bytes = std::string(40000, '\0') + "end";
  Files::Write(path, bytes);
  EXPECT_EQ(Files::Read(path), bytes);
  EXPECT_THAT(Files::List(DataFolder::Path("a/b")), ElementsAre("file"));
  // Folders are left out of the list: `a` holds `b` and still counts as empty.
  EXPECT_THAT(Files::List(DataFolder::Path("a")), IsEmpty());
  EXPECT_THROW(Files::Read(DataFolder::Path("a")), IOException);

  Files::Delete(path);
  // Deleting what is already gone is no error.
  Files::Delete(path);
  EXPECT_FALSE(Files::Exists(path));
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldContent) {
  const std::string path = DataFolder::Path("a/file");
  Files::Write(path, "old");
  {
    const test::FullDisk disk;
    EXPECT_THROW(Files::Write(path, "new content"), IOException);
  }
  EXPECT_EQ(Files::Read(path), "old");
  EXPECT_THAT(Files::List(DataFolder::Path("a")), ElementsAre("file"));
}

TEST(Files, AWriteSweepsUpAfterKilledWritersButNotAfterLivingOnes) {
  const std::string path = DataFolder::Path("file");
  PendingFile living(path);
  const auto dieWhileWriting = [&path] {
    const PendingFile doomed(path);
    std::raise(SIGKILL);
  };
  // The child process is killed outright, so no destructor clears away its pending file.
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
  // One pending file of the living writer and one of the dead.
  ASSERT_EQ(Files::List(DataFolder::Path()).size(), 2);

  Files::Write(path, "new");
  // This works only if the write above spared the living writer's pending file.
  living.Commit();
  EXPECT_THAT(Files::List(DataFolder::Path()), ElementsAre("file"));
}

}  // namespace
}  // namespace dl
