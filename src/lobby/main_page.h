/// The lobby. Its three tabs lie side by side on a strip that slides between the two bars, and each
/// is loaded when it is first chosen. The parameter, if there is one, is the `BTabState` to show.
#pragma once

#include <array>

#include "engine/motion/tween.h"
#include "ui/page.h"
#include "ui/tab_state.h"

namespace dl {

class BottomTabBarUnit;
class Button;
class TabUnit;
class Template;
class TopTabBarUnit;

class MainPage : public Page {
 public:
  void OnActive() override;
  void OnInactive() override;
  void OnNavigatedTo() override;

 protected:
  void Awake() override;

 private:
  struct Tab {
    Ref<TabUnit> unit;
    bool loading = false;
  };

  void BtnState(BTabState state);
  Task<> SwitchState(BTabState state);
  void LoadUnit(int index);
  void PlaceUnit(int index, const Template& loaded);

  void OnGameInfoUpdated() { refreshViewContetn(); }
  void refreshViewContetn();
  void RefreshValue();

  void onHeadClick();
  void onSettingClick();

  Ref<Button> btnHead_;
  Ref<Button> btnSetting_;
  Ref<SceneObject> centerUnitRoot_;
  Ref<TopTabBarUnit> topTabBarUnit_;
  Ref<BottomTabBarUnit> bottomTabBarUnit_;

  BTabState currentState_ = BTabState::NULL_;
  std::array<Tab, 3> tabs_;  ///< By the number of their `BTabState`.
  Tween slide_;
  float MoveTime_ = 0.3F;

  DL_COMPONENT(MainPage, Page, btnHead_, btnSetting_, centerUnitRoot_, topTabBarUnit_,
               bottomTabBarUnit_, MoveTime_)
};

}  // namespace dl
