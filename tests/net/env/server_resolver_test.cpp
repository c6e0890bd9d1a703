/*
 * Checks that the host name saved in the preferences is used again only if the manifest still
 * lists it and the build number saved beside it matches; otherwise the production host is chosen,
 * and both the login and the game network get its URL.
 */
#include "net/env/server_resolver.h"

#include <gmock/gmock.h>

#include "net/bridge/simulated_native.h"
#include "net/http/command_tables.h"
#include "platform/preferences.h"
#include "support/failure.h"

namespace dl::test {
namespace {

TEST(ServerResolver, KeepsTheSavedHostOnlyForTheBuildThatSavedIt) {
  SimulatedNative::SetManifestText(
      R"({"build":"9","host.production":"http://live","host.test":"http://test"})");
  const struct {
    const char* savedName;
    const char* savedBuild;
    const char* url;
  } cases[] = {
      {"test", "8", "http://live"}, {"test", "9", "http://test"}, {"gone", "9", "http://live"}};
  for (const auto& [savedName, savedBuild, url] : cases) {
    Preferences::SetString("HostName", savedName);
    Preferences::SetString("HostName.atBuild", savedBuild);
    ServerResolver::SetDefaultHost();
    EXPECT_EQ(LoginNetwork::EnsureServerURL(), url);
    EXPECT_EQ(GameNetwork::ServerTypeToURL(ServerType::Platform), url);
    EXPECT_EQ(Preferences::GetString("HostName.atBuild"), "9");
  }
  EXPECT_EQ(FailureOf([] { ServerResolver::SetHostName("gone"); }), "host of name: gone not found");
  // The last case replaced "gone" with "production", and the refused call must not overwrite that.
  EXPECT_EQ(Preferences::GetString("HostName"), "production");
}

}  // namespace
}  // namespace dl::test
