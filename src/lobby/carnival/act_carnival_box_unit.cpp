/*
 * Fills one box with its target score, its first reward and its claimed mark.
 */
#include "lobby/carnival/act_carnival_box_unit.h"

#include "engine/scene_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/carnival/carnival_claim.h"
#include "lobby/carnival/carnival_progress.h"
#include "ui/pictures.h"

namespace dl {

void ActCarnivalBoxUnit::Init(const CarnivalStepRow& box, int score) {
  const ValuedItemCount reward = Carnival::RewardOf(box);
  if (textTargetScore_) textTargetScore_->SetNumber(box.id);
  if (textAwardNum_) textAwardNum_->SetNumber(reward.num);
  imgAward_->SetSprite(ItemSprite(reward.id));
  // The row's id is both the score the box asks for and its key in the claim record: box 10 shows
  // no mark at score 9, even if it is recorded.
  recived_->SetActive(score >= box.id && Carnival::IsClaimed(box.id));
}

}  // namespace dl
