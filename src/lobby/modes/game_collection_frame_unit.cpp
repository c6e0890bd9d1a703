/*
 * Lays out one titled group of modes as a column of entries, and folds or unfolds it with a slide.
 * RefreshUnit matches the number of entries to the rows, then fills and places them. A click on
 * the title goes through BtnOpen to ShowChildContent, which tells the listener, flips isShow_ and
 * slides the entries. EntryY reads isShow_, so the flag must be set before positions are asked
 * for.
 */
#include "lobby/modes/game_collection_frame_unit.h"

#include "data/localization/localization_text.h"
#include "data/tables/static_data.h"
#include "engine/motion/tween.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"
#include "engine/widgets/image.h"
#include "lobby/modes/game_collection_frame_c_unit.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void GameCollectionFrameUnit::RefreshUnit(const ModeGroup& rows, int index) {
  indexlist_ = index;
  // A group needs at least one row, since the title comes from the type of the first.
  titleText_->SetKeyString(StaticData::Stuff().BattleTypesNameTable()[rows.at(0).type].name);
  SetEntryCount(rows.size());
  SetExpanded(true);

  for (std::size_t i = 0; i < rows.size(); ++i) {
    unitList_[i]->init(rows[i]);
    SceneObject& entry = unitList_[i]->Object();
    entry.SetName(std::to_string(rows[i].id));
    entry.SetLocalPosition({-kWidth / 2, EntryY(i)});
    entry.SetSiblingIndex(0);  // Beneath the earlier entries.
  }
  Object().SetSize({kWidth, static_cast<float>(contentHeight())});
}

void GameCollectionFrameUnit::RefreshBonuses() {
  for (const auto& entry : unitList_) entry->RefreshBonuses();
}

int GameCollectionFrameUnit::contentHeight() const {
  // Does not depend on isShow_, so the listener gets the same answer before and after the flip.
  // Three modes give 47 + 3 * 140 = 467.
  return kTitleHeight + kEntryHeight * static_cast<int>(unitList_.size());
}

void GameCollectionFrameUnit::BtnOpen() {
  AudioManager::PlaySe(Sounds::kClick);
  ShowChildContent();
}

void GameCollectionFrameUnit::ShowChildContent() {
  // isShow_ still holds the old state here, so an expanded group reports that it hides.
  if (const auto& tell = isShow_ ? delegateHideChild : delegateShowChild) tell(indexlist_);
  SetExpanded(!isShow_);
  // Entry 0 rests at 0 in both states and needs no slide.
  for (std::size_t i = 1; i < unitList_.size(); ++i) {
    Tweens::LocalMoveY(unitList_[i]->Object(), EntryY(i), kSlideSeconds);
  }
}

void GameCollectionFrameUnit::SetEntryCount(std::size_t count) {
  // Existing entries are kept for reuse; the surplus goes from the back.
  while (unitList_.size() > count) {
    unitList_.back()->Object().Destroy();
    unitList_.pop_back();
  }
  while (unitList_.size() < count) {
    SceneObject& entry = Instantiate(templateUnit_->Object(), root_.Get());
    entry.SetActive(true);
    unitList_.emplace_back(entry.Require<GameCollectionFrameCUnit>());
  }
}

void GameCollectionFrameUnit::SetExpanded(bool expanded) {
  isShow_ = expanded;
  arrowImage_->Object().SetRotation(expanded ? -180 : 0);
}

float GameCollectionFrameUnit::EntryY(std::size_t entry) const {
  return isShow_ ? -kEntryHeight * static_cast<float>(entry) : 0;
}

}  // namespace dl
