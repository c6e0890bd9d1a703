/*
 * Checks the remote file store: what each cache type keeps, how the requested type shapes the
 * result, and how failures surface. A load looks in memory or in the RemoteRes folder as its cache
 * type allows, then asks the host. What comes from the host is kept only after it has been turned
 * into the requested type, so a bad reply leaves no trace. The store is a singleton that loses its
 * memory when its object is destroyed, while its files remain.
 */
#include "net/remote/remote_res.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "foundation/storage/file_manager.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/log_watch.h"
#include "support/test_server.h"

namespace dl::test {
namespace {

class RemoteFiles : public testing::Test {
 protected:
  RemoteFiles() {
    host.On("*", "content");
    Res().SetRemoteResDir(host.Url("/files"));
  }

  static RemoteRes& Res() { return RemoteRes::Stuff(); }

  template <class T = std::string>
  static T Load(const std::string& path, CacheType cacheType) {
    return Await(Res().LoadAsync<T>(path, cacheType));
  }

  /// Forgets what is in memory, as the next run would.
  void Restart() {
    // The next call of Stuff() makes a new object, which knows no folder yet, so the address has
    // to be set again.
    Res().Object().Destroy();
    Res().SetRemoteResDir(host.Url("/files"));
  }

  TestServer host;
  const std::string png = Resources::LoadFile("LocalServer/social_portrait.png").value();
};

TEST_F(RemoteFiles, EachCacheTypeKeepsAFileForAsLongAsItSays) {
  for (int run = 0; run < 2; ++run) {
    for (int load = 0; load < 2; ++load) {
      EXPECT_EQ(Load("none", CacheType::None), "content");
      EXPECT_EQ(Load("memory", CacheType::Memory), "content");
      EXPECT_EQ(Load("deep/file", CacheType::File), "content");
    }
    Restart();
  }
  // Two runs with two loads each: without a cache all 4 reach the host, memory saves the second
  // load of each run, and a file saves all but the very first.
  EXPECT_EQ(host.Requests("/files/none").size(), 4);
  EXPECT_EQ(host.Requests("/files/memory").size(), 2);
  EXPECT_EQ(host.Requests("/files/deep/file").size(), 1);
  EXPECT_EQ(FileManager::ReadBytes("RemoteRes/deep/file"), "content");
}

TEST_F(RemoteFiles, TheTypeDecidesWhatComesBack) {
  host.On("*", png);
  EXPECT_TRUE(Load<Sprite>("a.png", CacheType::Memory));
  // Memory holds the converted object and not the bytes it came from, so asking for another type
  // under the same path gives an empty result. With CacheType::None the host is asked again.
  EXPECT_EQ(Load<RawBytes>("a.png", CacheType::Memory).bytes, "") << "it is kept as a picture";
  EXPECT_EQ(Load<RawBytes>("a.png", CacheType::None).bytes, png);
  EXPECT_EQ(FailureOf([] { Load<int>("b.png", CacheType::File); }),
            "[RemoteRes] Load: unsupported return type: int");
}

TEST_F(RemoteFiles, AFailedLoadSaysWhyAndKeepsNothing) {
  // The page in the last case arrives with a good status and fails only because it is no picture,
  // so neither flag is set.
  const struct {
    TestReply reply;
    bool isNetworkError;
    bool isHttpError;
  } cases[] = {
      {TestReply::Drop(), true, false},
      {TestReply::Status(404, png), false, true},
      {"<html>Please log in</html>", false, false},
  };
  for (const auto& [reply, isNetworkError, isHttpError] : cases) {
    host.On("*", reply);
    // Written out instead of using EXPECT_THROW, because the flags of the exception have to be
    // read.
    try {
      Load<Sprite>("a.png", CacheType::File);
      ADD_FAILURE() << "it did not fail";
    } catch (const RemoteResException& failure) {
      EXPECT_EQ(failure.isNetworkError, isNetworkError);
      EXPECT_EQ(failure.isHttpError, isHttpError);
    }
    // Keeping a bad reply would make later loads fail even when the host has recovered.
    EXPECT_FALSE(Res().IsResObjectInMemory("a.png") || Res().IsResBytesInFile("a.png"));
  }
}

TEST_F(RemoteFiles, ADamagedCacheFileIsReplaced) {
  host.On("*", png);
  // Ten bytes are too few for a picture. The load has to notice that, fetch the file again and
  // overwrite it instead of failing each time.
  FileManager::WriteBytes("RemoteRes/a.png", png.substr(0, 10));
  EXPECT_TRUE(Load<Sprite>("a.png", CacheType::File));
  EXPECT_EQ(FileManager::ReadBytes("RemoteRes/a.png"), png);
}

TEST_F(RemoteFiles, AFullDiskDoesNotFailTheLoad) {
  {
    // The disk counts as full while this object lives, so the load has to finish inside the
    // braces.
    const FullDisk full;
    EXPECT_EQ(Load("a.txt", CacheType::File), "content");
  }
  // The caller gets the content all the same; the missing cache file is only reported.
  EXPECT_EQ(TakeComplaints("a.txt is not cached"), 1);
}

TEST_F(RemoteFiles, APathThatLeavesTheFolderIsRefused) {
  // The file really exists beside the RemoteRes folder, so a path that got through would find
  // something to return.
  FileManager::WriteBytes("private", "secret");
  // Any ".." segment is refused, even in "a/..", which stays inside the folder. Backslashes, drive
  // letters and schemes count as well, whatever platform the test runs on.
  for (const char* path : {"../private", "a/../../private", "a/..", "..\\private", "/etc/passwd",
                           "\\a", "C:/a", "file:///etc/passwd"}) {
    EXPECT_THROW(Load(path, CacheType::None), RemoteResException) << path;
    EXPECT_THROW(Load(path, CacheType::File), RemoteResException) << path;
  }
  // The refusal comes before a request is made, with either cache type.
  EXPECT_THAT(host.Requests(), testing::IsEmpty());
  // Two dots inside a name are no parent folder, so this path has to stay usable.
  EXPECT_EQ(Load("v1..2/a..txt", CacheType::File), "content");
}

}  // namespace
}  // namespace dl::test
