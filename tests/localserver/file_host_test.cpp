/*
 * Fetches the files that the server hosts for the client: the configuration, the data tables it
 * points to and the pictures. The configuration holds the version that forms the name of the table
 * file, so Version() has to be asked before that file can be fetched. The tests then load the
 * tables into the shared StaticData and compare them with what the game commands report.
 */
#include "data/tables/static_data.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "server_fixture.h"

namespace dl::server {
namespace {

class RemoteFiles : public ServerFixture {
 protected:
  // The query has to be ignored when the file is looked up.
  JsonData Conf() { return JsonMapper::ToObject(Get("/files/RemoteConf_1.json?timestamp=5").body); }
  std::string Version() { return Conf()["staticDataVersion"].GetString(); }
};

TEST_F(RemoteFiles, TheTableFileLoadsAndNamesEveryWeekYearsLater) {
  const std::string firstVersion = Version();
  Restart();
  EXPECT_EQ(Version(), firstVersion);
  // Three years on, the version has to change, since the tables must then name weeks that lay far
  // ahead before.
  Clock::Advance(3 * 365 * kDaySeconds);
  EXPECT_NE(Version(), firstVersion);

  StaticData& data = StaticData::Stuff();
  data.SetNetworkZolStaticDataString(
      Get("/files/RemoteStaticDataLoader/StaticData_" + Version() + ".txt").body);
// The macro expands once per table in the list, so a table added there is checked here without
// further work.
#define DL_EXPECT_ROWS(name, Property, Type) EXPECT_GT(data.Property().Count(), 0) << (name);
  DL_STATIC_TABLES(DL_EXPECT_ROWS)
#undef DL_EXPECT_ROWS

  Enter();
  const int thisWeek = Ask("/treasure/data")["sign"].GetInt();
  const int lastWeek = Ask("/treasure/winning", {{"size", "1"}})[0]["time"].GetInt();
  // Weeks are keyed by a date written as a number: 20260302 is 2 March 2026. The last two come
  // from the commands themselves, so the tables and the commands must agree on them.
  for (const int week : {20260223, 20260302, 20270104, lastWeek, thisWeek}) {
    EXPECT_EQ(data.TreasureTable()[week].id, week);
  }
}

TEST_F(RemoteFiles, ServesTheConfigurationAndItsPicturesAndNothingElse) {
  server->SetRemoteConf("forceUpdate", "true");
  EXPECT_EQ(Conf()["forceUpdate"].GetString(), "true");
  EXPECT_EQ(Get("/files/goods_headphones.png").body,
            Resources::LoadFile("LocalServer/goods_headphones.png"));
  // Unknown names, a path that climbs out of the folder, a version that is not current and the
  // bare root all get the same 404.
  for (const char* path : {"/files/missing.png", "/files/../LocalServer/social_portrait.png",
                           "/files/RemoteStaticDataLoader/StaticData_old.txt", "/"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

}  // namespace
}  // namespace dl::server
