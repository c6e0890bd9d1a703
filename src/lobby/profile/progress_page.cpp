/*
 * Supplies the back button, the placing of the level nodes and the display of a first reward to
 * the pages that derive from it.
 */
#include "lobby/profile/progress_page.h"

#include "battle/duel/duel_display.h"
#include "data/tables/rows.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr Vec2 kBesideNext{-211, 319};
constexpr Vec2 kAlone{0, 319};

}  // namespace

void ProgressPage::OnCreate() {
  btnBack_->onClick.Add(*this, &ProgressPage::onBackClick);
}

void ProgressPage::ArrangeLevels(SceneObject& current, SceneObject& next, bool hasNext) {
  // Set in both cases, so a node moved aside earlier returns to the centre at the top level.
  current.SetLocalPosition(hasNext ? kBesideNext : kAlone);
  next.SetActive(hasNext);
}

void ProgressPage::ShowFirstReward(const LevelRow& level, Image& picture, Text& amount) {
  // The level's row must list at least one reward.
  const auto& reward = level.item.at(0);
  ShowReward(reward.id, reward.num, picture, amount);
}

void ProgressPage::onBackClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

}  // namespace dl
