/*
 * Boots the client in two stages and then does the work of each frame. `Awake` prepares texts,
 * screen, task pool, ads and sound; `Start` initialises the services and opens the login page
 * last. `RunTask` relies on the pool made in `Awake`, and throws if it is called earlier.
 */
#include "shell/game_main.h"

#include "ads/ad_manager.h"
#include "ads/banner/dialog_ad.h"
#include "ads/game_ad.h"
#include "ads/house/fake_ad_service.h"
#include "data/localization/localization.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "foundation/update_manager.h"
#include "net/env/game_entrace.h"
#include "shell/game_ui.h"
#include "shell/network_hooks.h"
#include "shell/settings/audio_switches.h"
#include "ui/dialog/game_dialog.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr int kPreloadedAds = 2;

}  // namespace

// A caller that comes before `Awake` has set the instance makes this search the scene by the
// object's name; the result is kept for later calls.
GameMain& GameMain::Ins() {
  if (!s_Instance) {
    if (SceneObject* const object = Scene::Find("GameMain")) {
      s_Instance = object->GetComponent<GameMain>();
    }
  }
  return *s_Instance;
}

void GameMain::Awake() {
  Localization::Get("login");  // Loads the texts before the first page asks for one.
  if (!s_Instance) s_Instance = this;
  Object().KeepAcrossScenes();
  Screen::SetSleepAllowed(false);
  taskMngr_.emplace(*this);
  GameAD::Init();
  ADManager::SetPreloadCount(kPreloadedAds);
  AudioSwitches::ApplyStored();
}

void GameMain::Start() {
  GameDialog::Init();
  GameEntrace::Init();
  GameNetwork::Init();
  GameUI::Init();
  FakeAdService::Init();
  DialogAd::Init();
  // Must follow `GameUI::Init`, whose listener would otherwise miss the first change of the top
  // page.
  UIEngine::Stuff().Forward(PageName::kLoginPage);
}

void GameMain::Update() {
  ++frame;
  UpdateManager::Update();
  if (Input::BackKeyDown()) UIEngine::Stuff().GlobleBack();
}

}  // namespace dl
