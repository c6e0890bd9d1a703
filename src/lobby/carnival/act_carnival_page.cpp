/*
 * Builds the page afresh on each visit: the header, the day buttons, the task list, the reward
 * boxes and the countdown. The day units call back into ShowDay, which marks the buttons and fills
 * the list. Progress and claims are read from the Carnival functions at that moment, so what is on
 * show is only as recent as the last ShowDay or ShowBoxes.
 */
#include "lobby/carnival/act_carnival_page.h"

#include <algorithm>
#include <utility>

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/time/time_extension.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/carnival/act_carnival_box_unit.h"
#include "lobby/carnival/act_carnival_day_unit.h"
#include "lobby/carnival/carnival_claim.h"
#include "lobby/carnival/carnival_progress.h"
#include "net/clock/server_time.h"
#include "ui/audio/audio_manager.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void ActCarnivalPage::ShowDay(int day) {
  curSelectDay_ = day;
  for (const Ref<ActCarnivalDayUnit> unit : dayUnits_) unit->SetSelected(unit->Day() == day);

  std::vector<CarnivalTaskRow> tasks;
  // One place more is tried because the division that gives dayTaskNum_ rounds down: 45 tasks over
  // 7 days give 6, so places 1 to 7 are looked up. Places without a row are skipped.
  for (const auto* task : Carnival::TasksOfDay(day, dayTaskNum_ + 1)) tasks.push_back(*task);
  // Stable, so that claimed and unclaimed tasks each keep the order of their places.
  std::ranges::stable_partition(tasks,
                                [](const auto& task) { return !Carnival::IsClaimed(task.id); });
  uilist_->Data(std::move(tasks));
}

void ActCarnivalPage::OnNavigatedTo() {
  topUntil_->RefreshUnit();
  dayTaskNum_ = StaticData::Stuff().CarnivalTaskTable().Count() / Carnival::kDays;
  // CurrentDay is 0 while the server's clock stands before the day of creation; day 1 is open even
  // then.
  curDay_ = std::max(Carnival::CurrentDay(), 1);

  int day = 0;
  // Init leaves each unit unselected, so ShowDay has to come after this loop.
  for (const Ref<ActCarnivalDayUnit> unit : dayUnits_) unit->Init(++day, curDay_, *this);
  ShowDay(curSelectDay_ == 0 ? curDay_ : curSelectDay_);
  ShowBoxes();

  // A countdown from an earlier visit may still be running, and two would write to the same text.
  StopAllRoutines();
  StartRoutine(CountDown());
}

void ActCarnivalPage::ShowBoxes() {
  const int score = Carnival::Score();
  const auto& boxes = StaticData::Stuff().CarnivalStepTable();
  textStepProc_->SetText(Localization::Format("KX_CARNIVAL_STEP_PROC", score));
  imgStepProc_->SetFillAmount(Carnival::BarFill(score, boxes.RowList()));

  int index = 0;
  for (const Ref<ActCarnivalBoxUnit> unit : boxUnits_) {
    // Units and rows are paired by position, so the units must stand in the table's order.
    unit->Init(boxes.GetRowAtIndex(index++), score);
  }

  const bool canClaim = Carnival::ClaimableBox() != nullptr;
  btnGetStepReward_->SetShown(canClaim);
  btnGetStepRewardDis_->SetShown(!canClaim);
}

Routine ActCarnivalPage::CountDown() {
  const DateTime end = Carnival::EndTime();
  // This text stays if the carnival is over on arrival, as the loop then never runs.
  textRemainTime_->SetText("00:00:00");
  while (ServerTime::Now() < end) {
    textRemainTime_->SetText(TimeExtension::ToStringDay(end - ServerTime::Now()));
    co_yield Wait::Seconds(1);
  }
}

void ActCarnivalPage::OnGetStepRewardClick() {
  // The box is looked up again at the tap, so nothing is sent if none is claimable any more. One
  // tap claims one box.
  if (const CarnivalStepRow* const box = Carnival::ClaimableBox()) Carnival::Claim(*box);
}

void ActCarnivalPage::OnCloseClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  Close();
}

}  // namespace dl
