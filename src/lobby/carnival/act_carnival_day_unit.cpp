/*
 * Shows one day's button and passes a tap on an open day to the page. The button doesn't select
 * itself: ShowDay on the page calls SetSelected on every unit, which keeps one day marked.
 */
#include "lobby/carnival/act_carnival_day_unit.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/widgets/text.h"
#include "lobby/carnival/act_carnival_page.h"
#include "lobby/carnival/carnival_progress.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void ActCarnivalDayUnit::Init(int day, int openDay, ActCarnivalPage& page) {
  day_ = day;
  openDay_ = openDay;
  page_ = page;
  textDay_->SetNumber(day);
  textDaySelect_->SetNumber(day);
  nodeLock_->SetActive(IsLocked());
  // Tasks that read role values can be complete before their day opens, so the lock is checked
  // first.
  if (nodeHD_) nodeHD_->SetActive(!IsLocked() && Carnival::HasClaimableTask(day));
  SetSelected(false);
}

void ActCarnivalDayUnit::SetSelected(bool selected) {
  nodeSelect_->SetActive(selected);
  textDaySelect_->SetShown(selected);
}

void ActCarnivalDayUnit::OnClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  if (IsLocked()) return;
  Log::Info(fmt::format("{}   {}", Name(), day_));
  page_->ShowDay(day_);
}

}  // namespace dl
