/*
 * Runs one pop-up through a cycle that can be repeated. `ShowEffect` claims it and fills it in
 * while it is still transparent, `Play` starts the clip and a timer, and the timer hands it back
 * through `InitPop`. `isPlaying` is true from the claim until the parking, so it tells whether the
 * pop-up is free.
 */
#include "battle/board/battle_score_pop_num.h"

#include "battle/battle_rules.h"
#include "foundation/tool_func.h"
#include "net/remote/res_loader.h"

namespace dl {
namespace {

struct Showing {
  const char* clip;
  float seconds;
};

// The seconds set how long the pop-up stays before it is parked: 1.5 for a bust and 1.2 for a
// finish.
Showing ShowingOf(int type) {
  if (type == BattleRules::kBustPop) return {"battlepopnum3", 1.5F};
  return {type == BattleRules::kFinishRow ? "battlepopnum2" : "battlepopnum", 1.2F};
}

}  // namespace

void BattleScorePopNum::InitPop(SceneObject& root) {
  // A timer left over from an earlier showing would otherwise park the pop-up in the middle of its
  // next one.
  parking_.Kill();
  popAnim->Stop();
  canvasGroup->SetAlpha(0);
  Root->SetActive(false);
  baseRoot = root;
  ToolFunc::InitTransformInfo(Object(), root);
  isPlaying = false;
}

void BattleScorePopNum::ShowEffect(SceneObject& parent, int scoreType) {
  isPlaying = true;
  saveType = scoreType;
  ToolFunc::InitTransformInfo(Object(), parent);
  canvasGroup->SetAlpha(0);

  const bool isBust = scoreType == BattleRules::kBustPop;
  const bool isGreat = scoreType > BattleRules::kFinishRow;
  badNode->SetActive(isBust);
  bobImage->SetShown(isGreat);
  typeImage->SetShown(!isBust);
  typeImage->SetSprite(ResLoader::loadSprite(Atlas::kBattle, isGreat ? "great" : "good"));
  scoreText->SetText(isBust ? "" : "+" + std::to_string(BattleRules::PopUpPoints(scoreType)));
}

void BattleScorePopNum::Play() {
  const Showing showing = ShowingOf(saveType);
  Root->SetActive(true);
  if (saveType == BattleRules::kBustPop) canvasGroup->SetAlpha(1);
  popAnim->Play(showing.clip);
  parking_ = Tweens::Sequence(Object()).AppendInterval(showing.seconds).OnComplete([this] {
    InitPop(*baseRoot);
  });
}

}  // namespace dl
