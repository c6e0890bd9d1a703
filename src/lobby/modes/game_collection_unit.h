/// The lobby's play tab: the game modes in their groups, and the entrances to the weekly draw and
/// the carnival.
#pragma once

#include <vector>

#include "engine/task.h"
#include "lobby/tab_unit.h"

namespace dl {

class GameCollectionFrameUnit;
class ScrollRect;

class GameCollectionUnit : public TabUnit {
 public:
  void RefreshUnit() override;

 private:
  void BuildGroups();
  void ShowChild(int index) { ShiftGroupsBelow(index, 1); }
  void HideChild(int index) { ShiftGroupsBelow(index, -1); }
  /// Makes room for a group that grows (1), or closes the gap under one that shrinks (-1).
  Task<> ShiftGroupsBelow(int index, int growth);

  /// Shows the red dot while a carnival reward waits to be claimed.
  void checkActcarnival();
  void onCrazyTreasure();
  void onActCarnival();
  void onCanvel() {}

  Ref<SceneObject> root_;
  Ref<GameCollectionFrameUnit> templateUnit_;
  Ref<ScrollRect> scroll_;
  OptionalRef<SceneObject> hd_;

  std::vector<Ref<GameCollectionFrameUnit>> unitList_;
  bool isInit_ = false;

  DL_COMPONENT(GameCollectionUnit, Component, root_, templateUnit_, scroll_, hd_, onCrazyTreasure,
               onActCarnival, onCanvel)
};

}  // namespace dl
