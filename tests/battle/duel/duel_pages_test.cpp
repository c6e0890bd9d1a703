// What the journeys cannot arrange: odd records, late replies and the edges of the limits.
#include "battle/battle_manager.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "battle/duel/ad_offers.h"
#include "battle/duel/battle_record_unit.h"
#include "battle/duel/battle_score_page.h"
#include "battle/duel/components.h"
#include "data/components.h"
#include "engine/frame.h"
#include "engine/scene.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/server_fixture.h"
#include "shell/util.h"
#include "ui/components.h"
#include "ui/page_names.h"
#include "ui/pictures.h"
#include "ui/ui_engine.h"

namespace dl::test {
namespace {

constexpr char kProfilePath[] = "/getter/role/simple";
constexpr int kWarmUp = 2;

// Registers the components that the pages are built from and scripts one profile, whose icon and
// union number 99 have no picture.
class DuelPages : public ScriptedServerFixture {
 protected:
  DuelPages() {
    RegisterDataComponents();
    RegisterUiComponents();
    RegisterDuelComponents();
    info.Role().cvip = 1;
    server.On(kProfilePath, Success(R"({"ravi":{"name":"Ravi","icon":"99","union":99}})"));
  }

  // The player began now, has 37 seconds left and scored 900. By default the opponent has played
  // too, with a score of 1.
  static BattleResultMsg WinAgainst(const std::string& uid, BattleRoleResultData side = {.sc = 1}) {
    return {.bt = kWarmUp,
            .uid = {uid, "me"},
            .player = {{"me", {.st = ServerTime::Tickets(), .et = 37, .sc = 900}}, {uid, side}},
            .isRecord = true,
            .win = "me"};
  }

  static SceneObject& Part(std::string_view name) { return *Ref<SceneObject>(Scene::Find(name)); }
  static std::string TextOf(std::string_view name) { return Part(name).Require<Text>().GetText(); }

  void SetCoins(int count) { info.itemManager.Insert({.id = ItemIds::kCoin, .val = count}); }
};

TEST_F(DuelPages, AnOpponentWhoGaveUpScoresNothingAndUnknownPicturesGetDefaults) {
  // The opponent began 601 seconds ago and has no score, so he counts as having given up.
  UIEngine::Stuff().Forward(PageName::kBattleResultPage,
                            WinAgainst("ravi", {.st = ServerTime::Tickets() - 601'000}));
  ASSERT_TRUE(RunUntil([] { return Scene::Find("enemyRoot") != nullptr; }));

  EXPECT_TRUE(Scene::Find("WinMedal"));
  // 180 seconds less the 37 left over make 143. The opponent has nothing left over and shows the
  // full 180.
  EXPECT_EQ(TextOf("SelfTime"), "143s");
  EXPECT_EQ(TextOf("DateText"), "DATE:03/04/2026");
  EXPECT_EQ(TextOf("enemyScore"), "0");
  EXPECT_EQ(TextOf("enemyTime"), "180s");
  EXPECT_EQ(Part("enemyRoot").Find("player/head")->Require<Image>().GetSprite(),
            PortraitSprite(""));
  EXPECT_EQ(Part("enemyRoot").Find("player/union")->Require<Image>().GetSprite(), UnionLogo(0));
}

TEST_F(DuelPages, ALateNameDoesNotLandOnAReusedRow) {
  // Sana's name is known beforehand, while Ravi's must come from the server.
  info.RoleDic["sana"].name = "Sana";
  const ListData rows = std::vector{WinAgainst("ravi"), WinAgainst("sana")};
  auto& cell = Template::Load("Unit/BattleRecordUnit").Instantiate().Require<BattleRecordUnit>();

  cell.Data(rows[0]);
  // The cell moves on to Sana while Ravi's profile is still under way. When it arrives it must go
  // into RoleDic without touching the text of the row now shown.
  cell.Data(rows[1]);
  ASSERT_TRUE(RunUntil([this] { return info.RoleDic.contains("ravi"); }));
  EXPECT_EQ(TextOf("textEnemy"), "VS Sana");

  // Ravi is known by now, so his name stands there at once, with no frame run in between.
  cell.Data(rows[0]);
  EXPECT_EQ(TextOf("textEnemy"), "VS Ravi");
}

TEST_F(DuelPages, OnlyTheNextBattleRemembersItsOpponent) {
  SetCoins(50);  // Exactly the entry.
  server.On("/battle/start", Success(R"({"bt":2,"uid":["ravi","me"]})"));

  // Without Remembered the profile is fetched but not kept.
  Await(StartBattle(kWarmUp));
  EXPECT_TRUE(info.RoleDic.empty());
  Await(StartBattle(kWarmUp, OpponentProfile::Remembered));
  Await(StartBattle(kWarmUp, OpponentProfile::Remembered));
  // The first start made one request and the two remembering ones a single request between them:
  // the second of those finds Ravi already kept.
  EXPECT_EQ(server.Requests(kProfilePath).size(), 2U);
  Await(StartBattle(kWarmUp));
  // A start without Remembered asks again, even though an earlier one kept the profile.
  EXPECT_EQ(server.Requests(kProfilePath).size(), 3U);
}

TEST_F(DuelPages, ABattleAgainstOneselfOpensNoSearch) {
  SetCoins(50);
  // The server names the player on both sides, so there is no opponent to search for and no page
  // may open.
  server.On("/battle/start", Success(R"({"bt":2,"uid":["me","me"]})"));
  Await(StartBattle(kWarmUp));
  EXPECT_EQ(UIEngine::Stuff().PagesCount(), 0);
}

TEST_F(DuelPages, AdsStopAtTheirLimits) {
  DailyRecordData& today = *info.dailyManager.Today();
  // The limit is inclusive: a score of 20,000 still brings the ad, one point more does not.
  EXPECT_TRUE(AdOffers::ScoreAdIsDue(20'000));
  EXPECT_FALSE(AdOffers::ScoreAdIsDue(20'001));
  // Two ads seen leave room for a third; at three the day's limit is reached, whatever the score.
  today.ad["2"] = 2;
  EXPECT_TRUE(AdOffers::ScoreAdIsDue(0));
  today.ad["2"] = 3;
  EXPECT_FALSE(AdOffers::ScoreAdIsDue(0));

  // Free coins need both a purse below 200 and fewer than three gifts today. Each side is tried at
  // its edge: 200 against 199, then 3 against 2.
  SetCoins(200);
  EXPECT_FALSE(AdOffers::FreeCoinsAreDue());
  SetCoins(199);
  today.gladTime = 2;
  EXPECT_TRUE(AdOffers::FreeCoinsAreDue());
  today.gladTime = 3;
  EXPECT_FALSE(AdOffers::FreeCoinsAreDue());
}

TEST_F(DuelPages, TheScoreComesOneStepAfterAnotherAndContinueWaitsForAllOfIt) {
  info.dailyManager.Today()->ad["2"] = 3;  // No ad today.
  // Half of the possible finishes lights half of the sixteen marks, so mark 8 is the last one lit
  // and mark 9 stays dark.
  BattleManager::ins().clearPlaneNum = BattleRules::MaxFinish() / 2;
  UIEngine::Stuff().Forward(PageName::kBattleScorePage, WinAgainst("ravi"));
  const double start = Frame::Time();

  const auto mark = [](int number) -> Image& {
    return Part("PlaneFinishImage" + std::to_string(number)).Require<Image>();
  };
  const auto shows = [](const char* name) {
    return [name] { return Part(name).Require<CanvasGroup>().Alpha() > 0; };
  };
  const Color unlit = Util::HexToColor("D9DEED");
  const Color lit = Util::HexToColor("00D8FF");
  // Marks begin 0.4 seconds apart. At that pace the eighth begins at 0.6 + 7 * 0.4 = 3.4 and is
  // fully lit 0.2 seconds later, at 3.6.
  struct Moment {
    const char* what;
    double at;
    std::function<bool()> holds;
    // Stays at -1 until the condition first holds, so a moment that never comes fails the
    // comparison with its time.
    double seen = -1;
  } moments[] = {
      {"the finishes are shown", 0.6,
       [] { return Part("LaunchText").Require<Text>().Alpha() == 1; }},
      {"the first mark begins", 0.6, [&] { return mark(1).GetColor() != unlit; }},
      {"the second mark begins", 1.0, [&] { return mark(2).GetColor() != unlit; }},
      {"the eighth mark is lit", 3.6, [&] { return mark(8).GetColor() == lit; }},
      {"the score line begins", 3.8, shows("scoreNameText")},
      {"the total line begins", 4.2, shows("FinishScoreTextName")},
      {"the button begins", 4.8, shows("btnContinue")},
  };
  const double endOfReveal = 6;
  // Stops 0.1 seconds short of the end, so that the first press of back below still falls within
  // the reveal.
  while (Frame::Time() - start < endOfReveal - 0.1) {
    RunFrames();
    for (Moment& moment : moments) {
      if (moment.seen < 0 && moment.holds()) moment.seen = Frame::Time() - start;
    }
  }
  for (const Moment& moment : moments) {
    // Moments are only noticed between frames, hence the leeway of two frames.
    EXPECT_NEAR(moment.seen, moment.at, 2 * kFrameSeconds) << moment.what;
  }
  EXPECT_EQ(mark(9).GetColor(), unlit);

  UIEngine::Stuff().GlobleBack();
  RunFrames();
  EXPECT_EQ(UIEngine::Stuff().Top()->Name(), PageName::kBattleScorePage);
  // Carries the clock past the end of the reveal; the same press of back now leads on to the
  // result page.
  RunSeconds(0.2);
  UIEngine::Stuff().GlobleBack();
  ASSERT_TRUE(RunUntil([] { return Scene::Find("enemyRoot") != nullptr; }));
  EXPECT_EQ(UIEngine::Stuff().Top()->Name(), PageName::kBattleResultPage);
}

TEST(ScoreMarks, RoundDownAndNeverOutnumberTheMarks) {
  // 6 of 12 gives 8 of 16 marks. 19 of 20 gives 15.2, cut to 15, and 25 of 20 would give 20, held
  // at 16. With a maximum of 0 nothing is divided and the row is full.
  EXPECT_EQ(LitMarks(6, 12, 16), 8);
  EXPECT_EQ(LitMarks(19, 20, 16), 15);
  EXPECT_EQ(LitMarks(25, 20, 16), 16);
  EXPECT_EQ(LitMarks(0, 0, 16), 16);
}

}  // namespace
}  // namespace dl::test
