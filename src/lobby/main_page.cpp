/*
 * Runs the lobby's tabs. Both a tap on the bottom bar and a visit to the page end in SwitchState,
 * which slides the strip and then refreshes the tab's unit or starts loading it. A loaded unit is
 * placed on the strip and kept, so later switches only refresh it. Updates of the player's data
 * redraw the top bar, but only while the page is active.
 */
#include "lobby/main_page.h"

#include <memory>

#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "lobby/bars/bottom_tab_bar_unit.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/open_for_player.h"
#include "lobby/tab_unit.h"
#include "net/remote/asset_load_task.h"
#include "shell/game_main.h"
#include "shell/player/game_info.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/scoped_block.h"

namespace dl {
namespace {

struct TabLayout {
  const char* unitTemplate;
  float x;  ///< On the strip.
};

// The order must follow the numbers of BTabState, because SwitchState uses one index for this
// table and for tabs_.
constexpr std::array<TabLayout, 3> kTabLayouts{
    {{"Unit/RoleInfoUnit", -750}, {"Unit/GameCollectionUnit", 0}, {"Unit/RechargeUnit", 750}}};

constexpr float kSwitchBlockSeconds = 0.3F;

}  // namespace

void MainPage::Awake() {
  bottomTabBarUnit_->delegateBtnState = [this](BTabState state) { BtnState(state); };
  btnHead_->onClick.Add(*this, &MainPage::onHeadClick);
  btnSetting_->onClick.Add(*this, &MainPage::onSettingClick);
}

void MainPage::OnActive() {
  GameInfo::Stuff().dataUpdated.Add(*this, &MainPage::OnGameInfoUpdated);
}

void MainPage::OnInactive() {
  GameInfo::Stuff().dataUpdated.Remove(*this);
}

void MainPage::OnNavigatedTo() {
  refreshViewContetn();
  // The dialog may have been about the tab's own failed refresh, which must not begin again.
  if (RevealedByDialog()) return;

  // The parameter wins, then the tab shown last, then GAME on a first visit without either.
  currentState_ = ParamAs<BTabState>().value_or(currentState_);
  if (currentState_ == BTabState::NULL_) currentState_ = BTabState::GAME;
  bottomTabBarUnit_->SetBottomState(currentState_);
  // SetBottomState does not call the delegate, so the strip has to be moved separately.
  SwitchState(currentState_);
  AudioManager::PlayBgm(Sounds::kLobbyMusic);
}

void MainPage::BtnState(BTabState state) {
  // The bar reports repeated taps too; without this, each would refresh the unit again.
  if (state == currentState_) return;
  currentState_ = state;
  SwitchState(state);
}

Task<> MainPage::SwitchState(BTabState state) {
  // Held until the coroutine ends, and so through the delay below, which is as long as the default
  // MoveTime_.
  const ScopedBlock block;
  // A tab number from data may name no tab; the lobby then stays as it is.
  if (const auto index = static_cast<std::size_t>(state); index < tabs_.size()) {
    slide_.Kill();
    // The strip moves against the tab's own place: for the tab at 750 it goes to -750, which
    // brings that tab to 0.
    slide_ = Tweens::LocalMoveX(*centerUnitRoot_, -kTabLayouts[index].x, MoveTime_);
    if (const Tab& tab = tabs_[index]; tab.unit) {
      tab.unit->RefreshUnit();
    } else if (!tab.loading) {
      LoadUnit(static_cast<int>(index));
    }
  }
  co_await Delay(kSwitchBlockSeconds);
}

void MainPage::LoadUnit(int index) {
  // Stops a second load when the player leaves the tab and returns before the first is done.
  // PlaceUnit clears it.
  tabs_.at(index).loading = true;
  GameMain::Ins().RunTask(std::make_shared<AssetLoadTask<Template>>(
      kTabLayouts.at(index).unitTemplate, [self = Ref(this), index](const Template& loaded) {
        // The page may be gone by the time the template arrives.
        if (self) self->PlaceUnit(index, loaded);
      }));
}

void MainPage::PlaceUnit(int index, const Template& loaded) {
  Tab& tab = tabs_.at(index);
  tab.loading = false;
  SceneObject& object = loaded.Instantiate(centerUnitRoot_.Get());
  object.SetLocalPosition({kTabLayouts.at(index).x, 0});
  tab.unit = object.Require<TabUnit>();
  tab.unit->delegateUpdateRole = [this] { RefreshValue(); };
  // SwitchState could not refresh a unit that was still loading, so its first refresh happens
  // here.
  tab.unit->RefreshUnit();
}

void MainPage::refreshViewContetn() {
  topTabBarUnit_->RefreshUnit();
}

void MainPage::RefreshValue() {
  topTabBarUnit_->RefreshValue();
}

void MainPage::onHeadClick() {
  OpenForPlayer(PageName::kRoleInfoEditorPage);
}

void MainPage::onSettingClick() {
  OpenForPlayer(PageName::kSettingPage);
}

}  // namespace dl
