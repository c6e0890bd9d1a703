#include "battle/duel/finish_battle_log_page.h"

#include "battle/battle_history.h"
#include "engine/widgets/button.h"
#include "ui/audio/audio_manager.h"
#include "ui/list/ui_loop_list.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr int kListedBattles = 50;

}  // namespace

void FinishBattleLogPage::OnNavigatedTo() {
  // Stricter than `LoadOnArrival`: after a good load the rows ask for their opponents' names, and
  // the dialog may come from one of those requests.
  if (!RevealedByDialog()) toGetRecord();
}

void FinishBattleLogPage::OnCreate() {
  btnBack_->onClick.Add(*this, &FinishBattleLogPage::onClloseClick);
}

void FinishBattleLogPage::onClloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  UIEngine::Stuff().ForwardOrBackTo(PageName::kMainPage);
}

Task<> FinishBattleLogPage::toGetRecord() {
  const auto rows = co_await LoadBattleHistory(kListedBattles);
  recordList_->Data(rows);
}

}  // namespace dl
