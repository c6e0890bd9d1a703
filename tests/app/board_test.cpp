// The board's timings, and what may befall it in the middle of a turn.
#include <gmock/gmock.h>

#include "app/drive/sight.h"
#include "app/game_fixture.h"
#include "battle/battle_manager.h"
#include "battle/board/battle_page.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/stage.h"
#include "shell/game_service.h"
#include "shell/util.h"
#include "support/allocations.h"
#include "support/log_watch.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using testing::ElementsAre;

class Board : public test::GameFixture {
 protected:
  // Plays from the login to the battle. `dice` are the rolls in the order the server deals them,
  // and `page` is set last, when the battle page is there to be found.
  void Deal(const std::string& dice) {
    Play("tap btnPlay; type namInput Asha; tap btnContinue; server battle " + dice +
         "; tap 1/btnBegain; tap btnBegin; until BattlePage");
    page = UIEngine::Stuff().FindPage<BattlePage>();
  }

  /// Rolls and places a die on each of the ways.
  void Place(std::initializer_list<int> ways) {
    for (const int way : ways) Play("tap btnRoll; tap btnWay" + std::to_string(way));
  }

  // Measured in the game's own time, from the call to the frame that meets the condition, so the
  // machine's speed plays no part.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Frame::Time();
    EXPECT_TRUE(driver.RunUntil(condition));
    return Frame::Time() - start;
  }

  static bool IsFree() { return !UIEngine::Stuff().IsInputBlocked(); }
  static bool Shows(const std::string& text) {
    return std::ranges::any_of(drive::FindVisible("scoreText"),
                               [&](SceneObject* label) { return drive::TextOf(*label) == text; });
  }

  BattleManager& battle = BattleManager::ins();
  Ref<BattlePage> page;
};

constexpr double kTwoFrames = 0.045;

TEST_F(Board, ALuckyComboWalksFliesAndShowsItsPopUpsInTime) {
  Deal("4 0 0 1");
  Place({1, 2, 1});
  const double threeCellsAndTheFlight = 3 * 0.2 + 0.5;
  // 3 * 0.2 + 0.5 = 1.1 seconds. Each wait below starts where the one before ended, so the board
  // is free after about 1.1 + 0.8 + 1 = 2.9.
  EXPECT_NEAR(SecondsUntil([] { return Shows("+150"); }), threeCellsAndTheFlight, kTwoFrames);
  EXPECT_NEAR(SecondsUntil([] { return Shows("+50"); }), 0.8, kTwoFrames);
  EXPECT_NEAR(SecondsUntil(IsFree), 1, kTwoFrames);
  Play("expect finsihStar 350; hidden scoreText; hidden pieceImage");
}

TEST_F(Board, ABustWalksNoFurtherThanTheLastCell) {
  Deal("6 3 1");
  Place({1, 1});
  // The 6 leaves one cell on this way, so the 3 walks a single step of 0.2 seconds before the life
  // is lost.
  EXPECT_NEAR(SecondsUntil([this] { return battle.HP == 2; }), 0.2, kTwoFrames);
  Play("visible badNode; hidden hpList3");
}

TEST_F(Board, TakesOneRollAndOneWayToATurnAndNoneAfterTheEnd) {
  Deal("2 3 4");
  // Calls the page directly, past any block on input. Way 1 comes before a roll, 2 in the same
  // frame as the roll and 4 after a way is taken, so only 3 counts.
  page->ChooseWay(1);
  page->RollRequest();
  page->ChooseWay(2);
  Play("visible chooseHint; tap btnRoll");
  page->ChooseWay(3);
  page->ChooseWay(4);
  page->RollRequest();
  EXPECT_EQ(battle.currentRollIndex, 0);

  Play("tap btnRoll; server refuse /battle/submit server_busy; tap btnPause; tap btnEndGame");
  Play("tap btnOk");
  page->ChooseWay(1);
  EXPECT_THAT(battle.saveBattleList, ElementsAre(3));
  EXPECT_EQ(test::TakeComplaints("server_busy"), 1);
}

TEST_F(Board, ADialogDuringTheLastBustLetsNoFurtherDieIn) {
  Deal("6 6 6 6 6 6 1");
  // Three busts, since every second 6 on the same way goes over its end. The 1 is left over, so
  // the battle ends for want of lives and not of dice.
  Place({1, 1, 1, 1, 1, 1});
  Play("visible badNode");
  Util::Dialog(DialogStyle::DS_ConfirmOnly, "", "Hello");
  Play("until Dialog; back; until BattlePage");
  ASSERT_FALSE(battle.IsBattleEnd);
  EXPECT_FALSE(IsFree());
  page->RollRequest();
  // Index 5 is the sixth die: the seventh wasn't drawn, though the dialog is gone and the page is
  // back.
  EXPECT_EQ(battle.currentRollIndex, 5);
  Play("until BattleScorePage; server count /battle/submit 1");
}

TEST_F(Board, TheClockEndsTheBattleOnceBeneathADialogAndInTheMiddleOfABust) {
  Deal("6 6 6 6 6 6 1");
  Place({1, 1, 1, 1, 1});
  // The sixth die is held until the clock reads 00:00 and then starts the third bust, so both
  // endings meet while the submission is stalled.
  Play("tap btnRoll; wait 160; expect timeText 00:00; server stall /battle/submit; tap btnWay1");
  Util::Dialog(DialogStyle::DS_ConfirmOnly, "", "Hello");
  Play(R"(wait 3; server release; tap btnOk; until BattleScorePage; wait 1;
          server count /battle/submit 1; server got /battle/submit et 0)");
  EXPECT_EQ(battle.HP, 0);
  EXPECT_TRUE(IsFree());
}

TEST_F(Board, ALogoutInTheMiddleOfAMoveLeavesNothingRunning) {
  Deal("0");
  Place({1});
  GameService::GotoLoginPageAndCleanData();
  EXPECT_TRUE(IsFree());
  // Longer than the battle's three minutes, so a clock left running would have ended the battle
  // and submitted it.
  Play("wait 200; stack LoginPage; server count /battle/submit 0");
}

TEST_F(Board, ABattleWithoutDiceEndsAtOnce) {
  Deal("1");
  battle.rollList.clear();
  Play("server refuse /battle/submit server_busy");
  page->BeginGame();
  // The clock still reads 02:59 after two more seconds: it has stopped.
  Play("server got /battle/submit steps; tap btnOk; wait 2; expect timeText 02:59");
  EXPECT_EQ(test::TakeComplaints("server_busy"), 1);
}

TEST_F(Board, SteadyFramesAllocateNothing) {
  if (!test::CanCountAllocations()) GTEST_SKIP();
  Deal("3 4 6 1");
  Place({1, 2});
  DrawList list;
  const auto runFrames = [&list] {
    for (int frame = 0; frame < 20; ++frame) {
      Clock::Advance(0.002);
      Frame::Step();
      Stage::Paint(list);
    }
  };
  // Each stretch begins clear of the clock's next tick and of the piece's next sound.
  for (const char* steps :
       {"expect timeText 02:55", "tap btnRoll; expect timeText 02:53", "tap btnWay3; wait 0.2"}) {
    Play(steps);
    // Run once unmeasured, so that buffers such as the draw list's can grow to their size before
    // the allocations are counted.
    runFrames();
    const auto revision = Scene::Revision();
    EXPECT_EQ(test::AllocationsOf(runFrames), 0) << steps;
    // If nothing in the scene had changed, zero allocations would prove little.
    EXPECT_NE(Scene::Revision(), revision) << steps;
  }
}

}  // namespace
}  // namespace dl
