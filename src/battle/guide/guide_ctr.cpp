/*
 * Drives the tutorial, one table row per step. `CheckGuide` is told of a page, takes the step
 * after the one stored in the player's role, and has `Show` open the view for its type if the page
 * fits. `CheckUnderGuidePage` makes the same check for the page beneath the guide, and `Report`
 * sends a step to the server.
 */
#include "battle/guide/guide_ctr.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "battle/guide/guide_page.h"
#include "data/tables/static_data.h"
#include "engine/immortal.h"
#include "net/http/network_manager.h"
#include "shell/player/game_info.h"
#include "shell/settings/develop_manager.h"
#include "shell/util.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::GuideCtr {
namespace {

// The values of a step's `type`.
constexpr int kSpecialView = 0;
constexpr int kTalk = 1;
constexpr int kTap = 2;
constexpr int kExchangePage = 3;
constexpr int kBattlePage = 4;

struct State {
  Ref<GuidePage> guidePage;
};

const Table<GuideStepRow>& Steps() {
  return StaticData::Stuff().GuideStepTable();
}

bool IsRunning() {
  // The role must exist before `NextStep` reads it. With 12 rows, a stored step of 12 makes the
  // next one 13, and the tutorial is over.
  return GameInfo::Stuff().roleData && NextStep() <= Steps().Count();
}

/// The page that a step is shown on: its own trigger, or else that of the steps that it follows.
std::string_view ScreenOf(int step) {
  while (step > 1 && Steps()[step].triggerPage.empty()) --step;
  // If step 4 names a page and 5 and 6 name none, all three belong to step 4's page. Step 1 ends
  // the walk even if its own trigger is empty.
  return Steps()[step].triggerPage;
}

/// The kept page may have been closed or covered since the last step.
GuidePage& FrontGuidePage() {
  Ref<GuidePage>& guidePage = Immortal<State>().guidePage;
  if (!guidePage || !guidePage->IsInFront()) {
    UIEngine& ui = UIEngine::Stuff();
    // A covered guide page is still on the stack, so it is taken off before a new one goes on top.
    ui.RemoveFromStack<GuidePage>();
    guidePage = ui.Forward<GuidePage>(PageName::kGuidePage);
  }
  return *guidePage;
}

void OpenFresh(std::string_view pageName) {
  UIEngine::Stuff().DestroyFromPool(pageName);
  UIEngine::Stuff().Forward(pageName, pageName);
}

void Show(const GuideStepRow& row) {
  switch (row.type) {
    case kSpecialView:
      return FrontGuidePage().step0();
    case kTalk:
      return FrontGuidePage().step1(row.desc, row.delay == 1, row.expic);
    case kTap:
      return FrontGuidePage().step2(row.path, row.offsetx, row.offsety);
    case kExchangePage:
      return OpenFresh(PageName::kExchengeGuidePage);
    case kBattlePage:
      return OpenFresh(PageName::kToBattleGuidePage);
    default:
      return;
  }
}

}  // namespace

void CheckGuide(std::string_view pageName) {
  if (!GameInfo::Stuff().roleData || pageName == PageName::kGuidePage) return;
  if (!DevelopManager::OpenGuide()) return;
  if (!IsRunning()) return UIEngine::Stuff().DestroyFromPool(PageName::kGuidePage);

  const GuideStepRow& row = Steps()[NextStep()];
  // An empty `pageName` matches a row without a trigger, so such a step can show at once, whatever
  // page is open.
  if (pageName == row.triggerPage || pageName == ScreenOf(NextStep())) Show(row);
}

void CheckUnderGuidePage() {
  const auto pages = UIEngine::Stuff().PageNames();
  const auto guide = std::ranges::find(pages, PageName::kGuidePage);
  const bool waitsForPage = IsRunning() && !Steps()[NextStep()].triggerPage.empty();
  // With nothing beneath the guide the name stays empty, which a step that waits for a page never
  // matches. The test against `begin` also keeps `std::prev` off an empty list.
  CheckGuide(waitsForPage && guide != pages.begin() ? *std::prev(guide) : "");
}

int NextStep() {
  return GameInfo::Stuff().Role().step + 1;
}

// One past the last row, so a role that stores it has no next step.
int SkipStep() {
  return Steps().Count() + 1;
}

Task<> Report(int step) {
  co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(GameHttp::GuideStep,
                                                                {{"step", step}});
  // Statistics go out only after the server request has completed.
  Util::SendStatistics(fmt::format("GUIDE_{}", step), 1);
  if (step == SkipStep()) Util::SendStatistics("GUIDE_SKIP", 1);
}

}  // namespace dl::GuideCtr
