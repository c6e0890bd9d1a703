/*
 * Stacks the mode groups in a scrolling column and keeps them packed as they fold. The first
 * RefreshUnit builds the groups from the table; later ones update bonuses, scroll position and the
 * red dot. A group reports its index through its delegates, and ShiftGroupsBelow then moves the
 * groups after it and resizes the root.
 */
#include "lobby/modes/game_collection_unit.h"

#include "data/tables/static_data.h"
#include "engine/motion/tween.h"
#include "engine/templates/template.h"
#include "engine/widgets/scroll_rect.h"
#include "lobby/carnival/carnival_progress.h"
#include "lobby/modes/game_collection_frame_unit.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/scoped_block.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using Group = GameCollectionFrameUnit;

constexpr int kGroupGap = 5;
/// Longer than the slide, so that the next one starts from rest.
constexpr float kSlideBlockSeconds = 1.2F;

void Enter(std::string_view page) {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().Forward(page);
}

}  // namespace

void GameCollectionUnit::RefreshUnit() {
  if (!isInit_) BuildGroups();
  for (const auto& group : unitList_) group->RefreshBonuses();
  scroll_->SetVerticalNormalizedPosition(1);
  checkActcarnival();
}

void GameCollectionUnit::BuildGroups() {
  // Keeps later refreshes from adding the groups a second time.
  isInit_ = true;
  float y = 0;
  for (const ModeGroup& rows : GroupModes(StaticData::Stuff().BattleTypesTable().RowList())) {
    SceneObject& object = Instantiate(templateUnit_->Object(), root_.Get());
    object.SetActive(true);
    object.SetName(std::to_string(rows.front().type));
    object.SetLocalPosition({0, -y});

    auto& group = object.Require<Group>();
    // The size before the append is the position the group will take, which ShiftGroupsBelow later
    // uses to look it up.
    group.RefreshUnit(rows, static_cast<int>(unitList_.size()));
    group.delegateShowChild = [this](int index) { ShowChild(index); };
    group.delegateHideChild = [this](int index) { HideChild(index); };
    unitList_.emplace_back(group);
    // Groups of two and three modes are 327 and 467 high, so the second starts at -332 and the
    // root ends up 804 high.
    y += static_cast<float>(group.contentHeight() + kGroupGap);
  }
  root_->SetSize({Group::kWidth, y});
}

Task<> GameCollectionUnit::ShiftGroupsBelow(int index, int growth) {
  // Lives until the delay below ends. Targets are computed from current positions, so a shift
  // begun in mid-slide would leave the groups misplaced.
  const ScopedBlock block;
  // Collapsing three modes gives -(467 - 187) = -280, which moves the groups below up by 280. A
  // single mode gives 0.
  const auto added =
      static_cast<float>(growth * (unitList_.at(index)->contentHeight() - Group::kCollapsedHeight));
  for (std::size_t below = index + 1; below < unitList_.size(); ++below) {
    SceneObject& group = unitList_[below]->Object();
    Tweens::LocalMoveY(group, group.LocalPosition().y - added, Group::kSlideSeconds);
  }
  root_->SetSize(root_->Size() + Vec2{0, added});
  co_await Delay(kSlideBlockSeconds);
}

void GameCollectionUnit::checkActcarnival() {
  if (hd_) hd_->SetActive(Carnival::HasClaimableTask());
}

void GameCollectionUnit::onCrazyTreasure() {
  Enter(PageName::kCrazyTreasurePage);
}

void GameCollectionUnit::onActCarnival() {
  Enter(PageName::kActCarnivalPage);
}

}  // namespace dl
