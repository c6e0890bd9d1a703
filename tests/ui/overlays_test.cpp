/*
 * Tests the floatings and prompt pages on top of the shared fixture, by tapping named parts and
 * reading texts, visibility and the page stack. Time is moved on by hand, so delays such as that
 * of the wait overlay can be checked just before and after they end.
 */
#include "engine/resources.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/toggle.h"
#include "net/bridge/simulated_native.h"
#include "net/env/entrace_manager.h"
#include "support/log_watch.h"
#include "ui/floatings/cancelable_block_floating.h"
#include "ui/floatings/dashboard_floating.h"
#include "ui/floatings/network_block_floating.h"
#include "ui/pages/loading_page.h"
#include "ui/pages/multiple_prompt_item_page.h"
#include "ui/pages/single_prompt_item_page.h"
#include "ui_fixture.h"

namespace dl {
namespace {

using Overlays = test::UiFixture;
using testing::ElementsAre;

// Reads the opacity of the content alone, since a floating can block input while its content is
// still invisible.
float ContentAlpha(const Floating& floating) {
  return floating.Object().Find("$VisibleContent")->Require<CanvasGroup>().Alpha();
}

TEST_F(Overlays, TheWaitOverlayBlocksAtOnceAndShowsOnlyAfterASecondOfItsOwn) {
  Ui().Forward<SinglePromptItemPage>();
  const auto overlay = Ui().ShowFloating<NetworkBlockFloating>();
  // Neither the button beneath the overlay nor the back key may close the page, although nothing
  // is visible yet.
  Tap("btnClose");
  Ui().GlobleBack();
  EXPECT_EQ(Ui().PagesCount(), 1);

  // Hiding and showing again restarts the delay. At 0.95 s the content is still invisible; at 1.55
  // s it is fully shown.
  Ui().HideFlaoting<NetworkBlockFloating>();
  Ui().ShowFloating<NetworkBlockFloating>();
  test::RunSeconds(0.95);
  EXPECT_EQ(ContentAlpha(*overlay), 0);
  test::RunSeconds(0.6);
  EXPECT_EQ(ContentAlpha(*overlay), 1);

  overlay->Set("Load Data(1MB)...");
  EXPECT_EQ(TextOf("$Text"), "Load Data(1MB)...");
  // An empty text restores the default message instead of leaving the overlay blank.
  overlay->Set("");
  EXPECT_EQ(TextOf("$Text"), "LOADING\nPLEASE WAIT...");
}

TEST_F(Overlays, TheCancelableOverlayShowsAtOnceAndReportsItsButton) {
  const auto overlay = Ui().ShowFloating<CancelableBlockFloating>();
  int closes = 0;
  overlay->OnCloseButton = [&] { ++closes; };
  Tap("btnClose");
  EXPECT_GT(ContentAlpha(*overlay), 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(Overlays, ThePromptsShowTheirItemsAndReuseTheirRows) {
  Ui().Forward<SinglePromptItemPage>()->SetInfo("Reward", 11003, 1);
  EXPECT_EQ(TextOf("textName") + " " + TextOf("textNum"), "Coupons x 1");
  Tap("btnClose");

  const auto prompt = Ui().Forward<MultiplePromptItemPage>();
  prompt->SetInfo("Reward", {11001, 11002, 11003}, {5, 6, 7});
  // One item after three keeps all three rows and hides the spare ones, so later calls can use
  // them again.
  prompt->SetInfo("Reward", {11002}, {1});
  EXPECT_EQ(TextOf("textName") + " " + TextOf("textNum"), "Tokens 1");
  EXPECT_EQ(Part("itemRoot").ChildCount(), 3);
  EXPECT_FALSE(Part("itemRoot").Child(1).ActiveSelf());
  // Ids and counts belong together by position, so lists of different length are refused.
  EXPECT_THROW(prompt->SetInfo("Reward", {11001}, {}), Exception);
  Tap("btnClose");
  EXPECT_EQ(Ui().PagesCount(), 0);
}

TEST_F(Overlays, TheLoadingPageOpensTheLoginPageWhenItsBarIsFull) {
  Resources::Provide("Pages/LoginPage.xml", "<Node/>");
  Ui().Forward<LoadingPage>();
  test::RunSeconds(0.45);
  EXPECT_EQ(Ui().PagesCount(), 1);
  test::RunSeconds(2);
  // The loading page stays below the login page and is not replaced by it.
  EXPECT_THAT(Ui().PageNames(), ElementsAre("LoadingPage", "LoginPage"));
}

TEST_F(Overlays, TheDashboardAlwaysShowsTheEnvironmentInForce) {
  // The manifest names two environments. The one missing from it, sandbox-external, is refused
  // with a complaint, and production stays in force.
  SimulatedNative::SetManifestText(R"({"entrace.list":"sandbox-internal,production"})");
  EntraceManager::SetEntraceChnaged([](const std::string&) {});
  EntraceManager::SetEntrace("production");
  Ui().ShowFloating<DashboardFloating>();

  for (const auto& [tapped, inForce] : {std::pair{"production", "production"},
                                        {"sandbox-external", "production"},
                                        {"sandbox-internal", "sandbox-internal"}}) {
    Tap(std::string("$toggle_") + tapped);
    EXPECT_EQ(EntraceManager::Entrace(), inForce);
    // A tap can switch a toggle before the change is refused, so every toggle is compared with the
    // environment really in force, not just the tapped one.
    for (const Toggle* toggle : Part("Group").GetComponentsInChildren<Toggle>()) {
      EXPECT_EQ(toggle->IsOn(), toggle->Name().ends_with(inForce)) << tapped;
    }
  }
  EXPECT_EQ(test::TakeComplaints("sandbox-external"), 1);
}

}  // namespace
}  // namespace dl
