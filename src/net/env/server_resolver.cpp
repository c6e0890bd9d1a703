/*
 * Keeps one current host, a name and its URL, and hands the URL to the command tables.
 * `SetDefaultHost` picks a name, `SetHostName` looks up its URL and saves the choice, and
 * `SetHostUrl` passes a changed URL to both the platform and the login commands.
 */
#include "net/env/server_resolver.h"

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "net/env/game_manifest_manager.h"
#include "net/http/command_tables.h"
#include "platform/preferences.h"

namespace dl::ServerResolver {
namespace {

constexpr char kNamePreference[] = "HostName";
constexpr char kBuildPreference[] = "HostName.atBuild";

struct Host {
  std::string name;
  std::string url;
};

// A name without a manifest entry gives the empty default, which `IsHostNameValidate` reads as
// unknown.
std::string UrlOf(const std::string& name) {
  return GameManifestManager::Get("host." + name);
}

}  // namespace

std::string HostName() {
  return Immortal<Host>().name;
}

void SetHostName(const std::string& name) {
  if (name == HostName()) return;
  Immortal<Host>().name = name;
  Log::Info("[ServerResolver] HostName set to " + name);
  if (!IsHostNameValidate(name)) throw Exception(fmt::format("host of name: {} not found", name));
  SetHostUrl(UrlOf(name));
  // Reached only for a name that has a URL, so a refused name is not saved.
  Preferences::SetString(kNamePreference, name);
  Preferences::SetString(kBuildPreference, GameManifestManager::Get(ManifestKey::kBuild));
  Preferences::Save();
}

bool IsHostNameValidate(const std::string& name) {
  return !UrlOf(name).empty();
}

void SetDefaultHost() {
  const std::string saved = Preferences::GetString(kNamePreference);
  // A name saved under build "41" is ignored once the manifest says "42", and "production" is
  // taken.
  const bool sameBuild =
      Preferences::GetString(kBuildPreference) == GameManifestManager::Get(ManifestKey::kBuild);
  SetHostName(sameBuild && IsHostNameValidate(saved) ? saved : "production");
}

std::string HostUrl() {
  return Immortal<Host>().url;
}

void SetHostUrl(const std::string& url) {
  if (url == HostUrl()) return;
  Log::Info("[ServerResolver] Host set to " + url);
  Immortal<Host>().url = url;
  SetGameNetworkPlatform(url);
}

void SetGameNetworkPlatform(const std::string& host) {
  GameNetwork::SetPlatformServer(host);
  LoginNetwork::SetServer(host);
}

}  // namespace dl::ServerResolver
