/// One group of game modes under its title. Collapsing it slides the other modes under the first.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "lobby/modes/mode_rules.h"

namespace dl {

class GameCollectionFrameCUnit;
class Image;
class LocalizationText;

class GameCollectionFrameUnit : public Component {
 public:
  static constexpr float kWidth = 730;
  static constexpr int kTitleHeight = 47;
  static constexpr int kEntryHeight = 140;
  static constexpr int kCollapsedHeight = kTitleHeight + kEntryHeight;
  static constexpr float kSlideSeconds = 1;

  /// Told the group's index as it begins to expand, and to collapse.
  std::function<void(int)> delegateShowChild;
  std::function<void(int)> delegateHideChild;

  /// Fills the group and leaves it expanded.
  void RefreshUnit(const ModeGroup& rows, int index);
  void RefreshBonuses();
  /// Expands a collapsed group, and collapses an expanded one.
  void ShowChildContent();

  /// When expanded.
  int contentHeight() const;

 private:
  void BtnOpen();
  void SetEntryCount(std::size_t count);
  void SetExpanded(bool expanded);
  float EntryY(std::size_t entry) const;

  Ref<SceneObject> root_;
  Ref<LocalizationText> titleText_;
  Ref<Image> arrowImage_;
  Ref<GameCollectionFrameCUnit> templateUnit_;

  std::vector<Ref<GameCollectionFrameCUnit>> unitList_;
  int indexlist_ = 0;
  bool isShow_ = true;

  DL_COMPONENT(GameCollectionFrameUnit, Component, root_, titleText_, arrowImage_, templateUnit_,
               BtnOpen)
};

}  // namespace dl
