/*
 * Each arrival restarts a timed fill of the bar, which measures no real loading, and the end of
 * the fill navigates onward.
 */
#include "ui/pages/loading_page.h"

#include "engine/widgets/slider.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

// 20 steps of 0.025 seconds fill the bar in about half a second.
constexpr int kSteps = 20;
constexpr float kStepSeconds = 0.025F;

}  // namespace

void LoadingPage::OnNavigatedTo() {
  StopAllRoutines();
  StartRoutine(Fill());
}

Routine LoadingPage::Fill() {
  loadingProc_->SetValue(0);
  for (int step = 1; step <= kSteps; ++step) {
    co_yield Wait::Seconds(kStepSeconds);
    loadingProc_->SetValue(static_cast<float>(step) / kSteps);
  }
  UIEngine::Stuff().Forward(PageName::kLoginPage);
}

}  // namespace dl
