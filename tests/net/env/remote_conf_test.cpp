/*
 * Checks the loading of the remote configuration and of the game tables whose version it names.
 * The order matters: staticDataVersion from the configuration becomes part of the table file's
 * name, so the configuration has to be loaded before the tables. Lost connections are retried and
 * then put to the player through a dialog, while an error status goes straight to the caller.
 * Table files are cached under RemoteRes, and a new version takes the place of the old file only
 * once it has proved readable.
 */
#include <any>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/tables/static_data.h"
#include "engine/frame.h"
#include "foundation/dialog_manager.h"
#include "foundation/storage/file_manager.h"
#include "foundation/update_manager.h"
#include "net/env/remote_conf_manager.h"
#include "net/remote/remote_res.h"
#include "net/remote/remote_static_data_loader.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/test_server.h"

namespace dl::test {
namespace {

using testing::ElementsAre;

constexpr char kConfPath[] = "/RemoteConf_1.json";
// The 7 is the staticDataVersion that the fixture's configuration reports. Change one and the
// other has to follow.
constexpr char kTablesPath[] = "/RemoteStaticDataLoader/StaticData_7.txt";
constexpr char kOldTables[] = "RemoteRes/RemoteStaticDataLoader/StaticData_6.txt";
constexpr char kNewTables[] = "RemoteRes/RemoteStaticDataLoader/StaticData_7.txt";

class RemoteConf : public testing::Test {
 protected:
  RemoteConf() {
    Frame::Began().Add(UpdateManager::Update);
    RemoteRes::Stuff().SetRemoteResDir(host.Url());
    host.On(kConfPath, R"({"staticDataVersion":7})");
  }

  static std::vector<std::string> CachedTables() {
    return FileManager::GetFileList("RemoteRes/RemoteStaticDataLoader");
  }

  TestServer host;
  RemoteConfManager& manager = RemoteConfManager::Stuff();
};

TEST_F(RemoteConf, IsRetriedTwiceQuietlyAndThenAfterEachAnswer) {
  std::vector<CompletionSource<bool>> questions;
  DialogManager::Init([&](const std::any&) { return questions.emplace_back().GetTask(); });
  // These use up the first request, two quiet retries and the request after the first answer. The
  // fifth request gets the fixture's normal reply.
  for (int i = 0; i < 4; ++i) host.Once(kConfPath, TestReply::Drop());
  const Task<> load = manager.LoadRemoteConfAsync();

  RunSeconds(0.4);
  EXPECT_EQ(host.Requests().size(), 1);
  // No dialog appears before the third failure, so the first round sees 3 requests and 1 question,
  // the second 4 and 2. Five seconds without an answer bring no further request.
  for (const std::size_t asked : {1, 2}) {
    RunSeconds(5);
    EXPECT_EQ(host.Requests().size(), 2 + asked);
    ASSERT_EQ(questions.size(), asked);
    questions.back().SetResult(true);
  }
  Await(load);
  EXPECT_EQ(manager.Conf().TryGet("staticDataVersion", ""), "7");
  EXPECT_EQ(host.Requests()[0].target, "/RemoteConf_1.json?timestamp=1772596800000");
}

TEST_F(RemoteConf, AnErrorStatusIsPassedOnAndLeavesItUnloaded) {
  host.On(kConfPath, TestReply::Status(404));
  EXPECT_THROW(Await(manager.LoadRemoteConfAsync()), RemoteResException);
  // A status is an answer from the host, so it is neither retried nor asked about.
  EXPECT_EQ(host.Requests().size(), 1);
  EXPECT_THAT(FailureOf([&] { manager.Conf(); }), testing::StartsWith("conf not inited"));
}

TEST_F(RemoteConf, ANewTableFileReplacesTheOldOneButAHotspotsPageDoesNot) {
  FileManager::WriteBytes(kOldTables, "KeyWord｀1`{}");
  Await(manager.LoadRemoteConfAsync());
  const auto builtInLevels = StaticData::Stuff().LevelTable().Count();

  // The page comes with a good status and even contains a "|", so it has to be refused for its
  // content. Until then neither the old file nor the tables in memory may be touched.
  host.Once(kTablesPath, "<html>Please log in | Free Wi-Fi</html>");
  EXPECT_THROW(Await(RemoteStaticDataLoader::LoadAsync()), RemoteResException);
  EXPECT_THAT(CachedTables(), ElementsAre(kOldTables));
  EXPECT_EQ(StaticData::Stuff().LevelTable().Count(), builtInLevels);

  // Two rows in the level table give the count of 2. The reply is given once, so the second login
  // has to manage with the file that the first one cached.
  host.Once(kTablesPath, "item｀1`{}｜level｀1`{}|2`{}");
  for (int login = 0; login < 2; ++login) {
    Await(RemoteStaticDataLoader::LoadAsync());
    EXPECT_EQ(StaticData::Stuff().LevelTable().Count(), 2);
  }
  EXPECT_THAT(CachedTables(), ElementsAre(kNewTables));
}

}  // namespace
}  // namespace dl::test
