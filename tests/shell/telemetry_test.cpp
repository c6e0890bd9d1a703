/*
 * Sends statistics to the scripted server under two entrances and compares the posted form and the
 * calls that reach the social SDK.
 */
#include <gmock/gmock.h>

#include "net/bridge/simulated_native.h"
#include "net/env/entrace_manager.h"
#include "platform/device.h"
#include "shell/login/login_info.h"
#include "shell/login/scripted_social_sdk.h"
#include "shell/server_fixture.h"
#include "shell/util.h"

namespace dl {
namespace {

using TelemetryTest = test::ScriptedServerFixture;

TEST_F(TelemetryTest, AnAppEventFollowsAPostThatSucceededAndOnlyInTheTwoMarkets) {
  const auto& sdk = test::ScriptedSocialSdk::Installed();
  SimulatedNative::SetManifestText(R"({"entrace.list":"test,india"})");
  EntraceManager::SetEntraceChnaged([](const std::string&) {});
  info.loginedGameServerInfo = {._id = 4};
  LoginInfo::Stuff().logindBranchInfo = {{"fb", {.access = "key"}}};

  EntraceManager::SetEntrace("test");
  // Built before the send, because awaiting may run frames, and these move the clock that the time
  // is read from.
  const FormFields record = {{"sid", "4"},
                             {"time", std::to_string(ServerTime::Tickets())},
                             {"access", "key"},
                             {"data", R"({"GUIDE_1":1})"}};
  test::Await(Util::SendStatistics("GUIDE_1", 1));
  EXPECT_EQ(server.Requests("/fb/logger/").at(0).form, record);

  EntraceManager::SetEntrace("india");
  // The queued refusal is used up by GUIDE_2, so GUIDE_3 gets the fixture's standing success.
  server.Once("/fb/logger/", Refusal("busy"));
  EXPECT_EQ(FailureOfTask(Util::SendStatistics("GUIDE_2", 1)), "busy: ");
  test::Await(Util::SendStatistics("GUIDE_3", 1));
  // The full list also proves that GUIDE_1, posted under "test", and the refused GUIDE_2 raised no
  // event.
  EXPECT_THAT(sdk.calls, testing::ElementsAre(
                             "init", "GUIDE_3 1 uid=me&deviceID=" + Device::UniqueIdentifier()));
}

}  // namespace
}  // namespace dl
