/*
 * Puts the surroundings of the game in place, then loads its first scene. The manifest is read
 * first, since it decides whether a local server is needed, and is completed from that server
 * before it is passed on. The scene comes last, when the manifest, the ads, the social services
 * and the components are all installed.
 */
#include "app/game.h"

#include <algorithm>
#include <csignal>

#include "ads/stand_in/ad_stand_ins.h"
#include "app/components.h"
#include "battle/guide/guide_ctr.h"
#include "data/json/json_mapper.h"
#include "engine/scene.h"
#include "engine/strings.h"
#include "localserver/local_server.h"
#include "net/bridge/simulated_native.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "shell/game_ui.h"
#include "shell/login/social_stand_in.h"

namespace dl {
namespace {

using server::LocalServer;

// No path means an empty manifest, but a path that cannot be read is an error.
JsonData ReadManifest(const std::string& path) {
  if (path.empty()) return JsonData::Object();
  const auto text = Files::Read(path);
  if (!text) throw Exception("there is no manifest " + path);
  JsonData manifest = JsonMapper::ToObject(*text);
  if (!manifest.IsObject()) throw Exception("the manifest " + path + " is not a JSON object");
  return manifest;
}

/// Whether the player can come to be in the environment "local" with no address given for it.
bool NeedsLocalServer(const JsonData& manifest) {
  // "local" is also the default for the list, so an empty manifest counts as listing it and,
  // having no "local.platform", needs the server.
  const std::string local = LocalServer::kEnvironment;
  const std::string listed = manifest.TryGet("entrace.list", local);
  return std::ranges::count(Split(listed, ","), local) > 0 &&
         !manifest.ContainsKey(local + ".platform");
}

}  // namespace

Game::Game(const GameOptions& options, std::uint64_t seed) {
  // A connection that the other side has closed is an error to handle, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);

  JsonData manifest = ReadManifest(options.manifestFile);
  if (NeedsLocalServer(manifest)) {
    server_ = std::make_unique<LocalServer>(DataFolder::Path(), seed);
    for (const auto& [key, value] : server_->ManifestEntries()) {
      // What the manifest file says wins over the server's entry.
      if (!manifest.ContainsKey(key)) manifest.Set(key, value);
    }
  }
  SimulatedNative::SetManifestText(manifest.ToJson());
  SimulatedNative::SetLaunchUrl(options.launchUrl);
  AdStandIns::Install();
  SocialSdk::Install(std::make_unique<SocialStandIn>());
  GameUI::SetGuideCheck(GuideCtr::CheckGuide);

  RegisterGameComponents();
  Scene::Load("Main");
}

Game::~Game() {
  // The scene hears of the end before the preferences are saved, so that what it stores on
  // quitting is written too. `server_` still exists here, as members go after this body.
  Scene::NotifyApplicationQuit();
  Preferences::Save();
}

}  // namespace dl
