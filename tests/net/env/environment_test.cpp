/*
 * Checks how the manifest chooses the environment the game talks to, and what follows from that
 * choice. Manifest text from the native layer is laid over the shipped one, the environment
 * manager picks a listed name from it, and the command URLs and the remote file folder are set
 * from that name's entries. The choice is stored in the preferences, so a later start can resume
 * it. GameEntrace::Init has to run before an environment can be set or its entries read.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "net/bridge/simulated_native.h"
#include "net/env/entrace_manager.h"
#include "net/env/game_entrace.h"
#include "net/env/game_manifest_manager.h"
#include "net/env/game_version_info.h"
#include "net/http/network_manager.h"
#include "net/remote/remote_res.h"
#include "platform/preferences.h"
#include "support/failure.h"

namespace dl::test {
namespace {

// An entry belongs to an environment through its prefix, as in "dev.platform". The list holds "
// spaced" with a leading space, and no entries carry that name.
constexpr char kTwoEnvironments[] = R"({
  "entrace.list": "dev,prod, spaced", "entrace.default": "prod",
  "dev.platform": "http://dev/{0}", "dev.remoteRes": "http://dev/files",
  "prod.platform": "http://prod", "prod.remoteRes": "http://prod/files"
})";

// A command that is not registered has no info, so value() throws and the test fails instead of
// comparing an empty URL.
std::string UrlOf(int command) {
  return NetworkManager::Stuff().GetCommandInfo(command).value().url;
}

TEST(Manifest, TheNativeLayerWinsEvenWithAnEmptyValue) {
  Resources::Provide("game-manifest.json", R"({"a":"core","b":"core","c":"core"})");
  SimulatedNative::SetManifestText(R"({"a":"native","b":""})");
  EXPECT_EQ(GameManifestManager::Get("a", "default"), "native");
  // A key that is present with an empty value counts as set. Only a key the native text lacks
  // falls through to the shipped manifest, and then to the caller's default.
  EXPECT_EQ(GameManifestManager::Get("b", "default"), "");
  EXPECT_EQ(GameManifestManager::Get("c", "default"), "core");
  EXPECT_EQ(GameManifestManager::Get("d", "default"), "default");
}

TEST(Environment, TheShippedManifestStartsLocallyAndHoldsNoAddress) {
  GameEntrace::Init();
  EXPECT_EQ(EntraceManager::Entrace(), "local");
  EXPECT_EQ(EntraceManager::GetConfigOfCurrentEntrace(ManifestKey::kBranch), "guest");
  EXPECT_EQ(EntraceManager::GetConfigOfCurrentEntrace(ManifestKey::kPlatform), "");
  // Another environment's file host need not have them; the local server's switches them on.
  EXPECT_EQ(GameManifestManager::Get(ManifestKey::kUseRemoteConf, "false"), "false");
  EXPECT_EQ(GameManifestManager::Get(ManifestKey::kUseRemoteStaticData, "false"), "false");
}

TEST(Environment, StartsWhereItLeftOffAndFollowsAChange) {
  SimulatedNative::SetManifestText(kTwoEnvironments);
  Preferences::SetString("entrace", "dev");
  GameEntrace::Init();
  // The "{0}" stays in the registered URL, because the branch is known only when a request is
  // made.
  EXPECT_EQ(UrlOf(LoginHttp::Login), "http://dev/{0}/login/");

  // One call has to move everything: the login and platform commands, the remote folder and the
  // saved name. Anything left behind would mix two environments.
  EntraceManager::SetEntrace("prod");
  EXPECT_EQ(UrlOf(LoginHttp::BindList), "http://prod/bind/list");
  EXPECT_EQ(UrlOf(PlatformHttp::Logger), "http://prod/logger/");
  EXPECT_EQ(RemoteRes::Stuff().RemoteResDir(), "http://prod/files");
  EXPECT_EQ(Preferences::GetString("entrace"), "prod");
}

TEST(Environment, ANameThatIsNotListedIsNeverChosen) {
  SimulatedNative::SetManifestText(kTwoEnvironments);
  // "test" is not in the list, so start-up ignores the saved name and takes "prod", the default.
  // The refused change below must leave that in place.
  Preferences::SetString("entrace", "test");
  GameEntrace::Init();
  EXPECT_EQ(FailureOf([] { EntraceManager::SetEntrace("spaced"); }),
            "entrace spaced is invalid, forget to config in game-manifest.json?");
  EXPECT_EQ(EntraceManager::Entrace(), "prod");
}

TEST(Environment, CannotBeUsedBeforeStartUp) {
  const std::string notSet = "entrace not set, set EntraceManager.Entrace first";
  EXPECT_EQ(FailureOf([] { EntraceManager::GetConfigOfCurrentEntrace("branch"); }), notSet);
  EXPECT_EQ(FailureOf([] { EntraceManager::SetEntrace("local"); }), notSet);
  // Reading the name does not need start-up, unlike reading its entries or changing it.
  EXPECT_EQ(EntraceManager::Entrace(), "local");
}

TEST(GameVersionInfo, IsEmptyUnlessTheBuildShipsOne) {
  EXPECT_EQ(GameVersionInfo().ConfData().version, 0);
  // The second GameVersionInfo is a new object, and it finds the file that was provided after the
  // first one was read.
  Resources::Provide("Conf/conf.json", R"({"version":3,"region":"in"})");
  EXPECT_EQ(GameVersionInfo().ConfData().region, "in");
}

}  // namespace
}  // namespace dl::test
