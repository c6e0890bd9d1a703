/*
 * Draws one task and handles its two buttons. Show derives everything from the task's state: the
 * status behind the name, and which of the go, claim and claimed parts is visible. The button
 * handlers read the row again through Item, then either send the claim or follow the task's link
 * to another page.
 */
#include "lobby/carnival/act_carnival_unit.h"

#include <string>

#include "data/localization/localization.h"
#include "data/tables/item_ids.h"
#include "engine/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/parse.h"
#include "lobby/carnival/carnival_claim.h"
#include "lobby/carnival/carnival_progress.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/pictures.h"
#include "ui/tab_state.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using Carnival::TaskState;

// Only a showProc of 1 gives numbers; other values give a localized word. A finished task shows
// its target instead of its count, so 5 of 3 reads "3/3", and so does a claimed daily task whose
// count has gone back to 0.
std::string StatusOf(const CarnivalTaskRow& task, bool finished) {
  if (task.showProc != 1) return Localization::Get(finished ? "KX_COMPLETED" : "KX_UN_COMPLETE");
  return fmt::format("{}/{}", finished ? task.val : Carnival::Progress(task), task.val);
}

/// A link is a page's name. With a dot and a number after it, it means that tab of the lobby.
void FollowLink(const std::string& link) {
  UIEngine& ui = UIEngine::Stuff();
  const auto pieces = Split(link, ".");
  if (pieces.size() == 1) {
    ui.Forward(link);
  } else if (const auto tab = TryParseInt(pieces[1])) {
    // The number is not checked against the tabs here; that is left to the page that receives it.
    ui.BackTo(PageName::kMainPage, static_cast<BTabState>(*tab));
  } else {
    ui.Forward(pieces[0], pieces[0]);
  }
}

}  // namespace

void ActCarnivalUnit::Show(const CarnivalTaskRow& task) {
  const ValuedItemCount reward = Carnival::RewardOf(task);
  sprAward_->SetSprite(ItemSprite(reward.id));
  textAwardNum_->SetNumber(reward.num);
  goCouponBk_->SetActive(reward.id == ItemIds::kCoupon);
  goGOldBk_->SetActive(reward.id != ItemIds::kCoupon);

  const TaskState state = Carnival::StateOf(task);
  const bool finished = state != TaskState::Unfinished;
  textName_->SetText(
      fmt::format("{}({})", Localization::Pick(task.name), StatusOf(task, finished)));
  textDesc_->SetText(Localization::Pick(task.desc));
  // At most one of these three is visible, since each needs a different state. An unfinished task
  // without a link shows none of them.
  btnGoTo_->SetShown(!finished && !task.page.empty());
  btnRecive_->SetShown(state == TaskState::Claimable);
  nodeRecived_->SetActive(state == TaskState::Claimed);
}

void ActCarnivalUnit::OnReciveClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  Carnival::Claim(Item());
}

void ActCarnivalUnit::OnGoToClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // Show hides the button for an empty link, and this check keeps such a link from being followed
  // all the same.
  if (!Item().page.empty()) FollowLink(Item().page);
}

}  // namespace dl
