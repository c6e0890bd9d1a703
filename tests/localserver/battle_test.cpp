/*
 * Plays scripted battles over HTTP against a local server and checks scores, payments and the
 * stored history. Start() fixes the dice and the opponent and pays the entry fee, Steps() turns
 * the reply into a submission, and Play() runs both and submits. Replies also fill `told`, so a
 * test reads there what earlier commands reported, while Count() asks the server afresh.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/clock.h"
#include "server_fixture.h"

namespace dl::server {
namespace {

/// Every scripted battle is two dice that finish a piece: 100 points, and 5 for each second left.
class Duel : public ServerFixture {
 protected:
  Duel() { Enter(); }

  /// Starts "Classic": 200 coins to enter, 360 for a win, 10 coupons for playing.
  JsonData Start(int opponentScore, Opponent opponent = Opponent::Ready) {
    // Has to come before the request, because the reply to it already contains the dice.
    server->ScriptNextBattle(
        {.dice = {3, 4}, .opponentScore = opponentScore, .opponent = opponent});
    return Ask("/battle/start", {{"type", "3"}});
  }

  // By default both dice go to lane 1, where 3 + 4 = 7 cells finish a piece, and `et` leaves 10
  // seconds: 100 + 5 * 10 = 150 points.
  static Form Steps(const JsonData& start, const char* steps = "1,1", const char* et = "10") {
    return {{"id", start["id"].GetString()}, {"steps", steps}, {"et", et}};
  }

  JsonData Play(int opponentScore, Opponent opponent = Opponent::Ready) {
    return Ask("/battle/submit", Steps(Start(opponentScore, opponent)));
  }

  JsonData History(const char* mode = "", const char* page = "1", const char* size = "50") {
    return Ask("/battle/record", {{"bt", mode}, {"page", page}, {"size", size}})["rows"];
  }
};

TEST_F(Duel, AWinPaysOnce) {
  const JsonData start = Start(149);
  EXPECT_EQ(told["11001"], "800");
  const std::string rival = start["uid"][1].GetString();
  EXPECT_EQ(
      Ask("/getter/role/simple", {{"uid", rival}, {"key", "_id,name,icon,union"}})[rival].Count(),
      4);

  // 150 against 149 wins by a single point, and the prize lifts the balance from 800 to 1160.
  const JsonData record = Ask("/battle/submit", Steps(start));
  EXPECT_EQ(record["win"].GetString(), uid);
  EXPECT_EQ(record["player"][uid]["sc"].GetInt(), 150);
  EXPECT_EQ(record["player"][rival]["sc"].GetInt(), 149);
  const Form expected = {{"11001", "1160"},   {"11003", "10"},       {"role.exp", "1"},
                         {"role.tw", "1"},    {"role.ws", "[1,1]"},  {"role.bs", "150"},
                         {"daily.bs", "150"}, {"daily.battle", "1"}, {"role.finishNum", "1"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(told[key], value) << key;

  // Submitting a finished battle again returns the stored record: the 170 seconds claimed here
  // change neither the score nor the balance.
  EXPECT_EQ(Ask("/battle/submit", Steps(start, "1,1", "170")).ToJson(), record.ToJson());
  EXPECT_EQ(Count(kCoinsId), 1160);
}

TEST_F(Duel, ALossEndsTheStreakButStillEarnsCouponsAndLevels) {
  Play(0);
  // A draw at 150 counts as a win, so the streak is two long before 151 points end it. The current
  // streak then falls to 0 and the best one stays 2.
  Play(150);
  EXPECT_NE(Play(151)["win"].GetString(), uid);
  EXPECT_EQ(told["role.ws"], "[0,2]");
  EXPECT_EQ(told["role.lv"], "2");
  EXPECT_EQ(Count(kCouponsId), 30);
  // Three fees, a prize each for the win and the draw, and 100 coins on top: 1000 - 600 + 720 +
  // 100 = 1220.
  constexpr int kCoins = 1000 - 3 * 200 + 2 * 360 + 100;
  EXPECT_EQ(Count(kCoinsId), kCoins);
  // The ledger has to add up to the whole balance, so the 1000 starting coins need an entry too.
  EXPECT_EQ(SQLite::Database(folder + "/local-server.db")
                .execAndGet("SELECT SUM(amount) FROM ledger WHERE item = 11001")
                .getInt(),
            kCoins);
}

TEST_F(Duel, ImpossibleSubmissionsAreRefusedAndLeaveTheBattleOpen) {
  const JsonData start = Start(0);
  // In turn: more steps than dice, a lane that is no number, an empty last step, too much time
  // left, negative time, and time left although a die is still unplaced.
  for (const auto& [steps, et] : {std::pair{"1,1,1", "0"},
                                  {"1,x", "0"},
                                  {"1,", "0"},
                                  {"1,1", "181"},
                                  {"1,1", "-1"},
                                  {"1", "90"}}) {
    EXPECT_EQ(ErrorOf("/battle/submit", Steps(start, steps, et)), "battle_impossible")
        << steps << " " << et;
  }
  Enter("somebody else");
  EXPECT_EQ(ErrorOf("/battle/submit", Steps(start)), "battle_unknown");
  Enter();
  // Stopping early is accepted when no time is left, and no steps earn 0 points. That this
  // succeeds shows the refusals did not close the battle.
  EXPECT_EQ(Ask("/battle/submit", Steps(start, "", "0"))["player"][uid]["sc"].GetInt(), 0);
}

TEST_F(Duel, APlayerWithoutCoinsCanStillPractise) {
  server->SetItem(kCoinsId, 0);
  EXPECT_EQ(ErrorOf("/battle/start", {{"type", "2"}}), "item_not_enough");
  EXPECT_EQ(ErrorOf("/battle/start", {{"type", "99"}}), "bad_request");
  EXPECT_EQ(Ask("/battle/start", {{"type", "1"}})["dice"].Count(), 42);
  EXPECT_EQ(told["11001"], "0");
}

TEST_F(Duel, LateOpponentsAreSettledByALaterCommandEvenInAnotherRun) {
  const JsonData pending = Play(0, Opponent::Pending);
  // -1 stands for a score that has not arrived yet.
  EXPECT_EQ(pending["player"][pending["uid"][1].GetString()]["sc"].GetInt(), -1);
  EXPECT_EQ(Play(0, Opponent::None)["uid"].Count(), 1);
  Clock::Advance(59);
  EXPECT_EQ(Count(kCoinsId), 600);

  Restart();
  Enter();
  Clock::Advance(1);
  // Both battles are now 60 seconds old, and asking for the history settles them. Its own reply
  // therefore carries the new balance, 600 + 2 * 360 = 1320.
  const JsonData history = History();
  for (const JsonData& record : history.Elements()) {
    EXPECT_EQ(record["win"].GetString(), uid);
    EXPECT_EQ(record["player"][record["uid"][1].GetString()]["sc"].GetInt(), 0);
  }
  EXPECT_EQ(told["11001"], "1320");
  EXPECT_EQ(Count(kCoinsId), 1320);
}

TEST_F(Duel, TheHistoryPagesThroughSubmittedBattlesNewestFirst) {
  const std::string first = Play(0)["id"].GetString();
  const std::string second = Play(0)["id"].GetString();
  // Started but never submitted, so the history must leave it out.
  Start(0);
  EXPECT_EQ(History().Count(), 2);
  EXPECT_EQ(History("3", "1", "1")[0]["id"].GetString(), second);
  EXPECT_EQ(History("3", "2", "1")[0]["id"].GetString(), first);
  EXPECT_EQ(History("2").Count(), 0);
}

TEST_F(Duel, TheBoosterMultipliesCouponsUntilTheMonthEnds) {
  server->SetItem(kCouponsId, 995);
  Play(0);
  EXPECT_EQ(told["role.cvip"], "2");
  // The battle that takes the coupons past 1000 is itself paid double: 995 + 2 * 10 = 1015.
  EXPECT_EQ(Count(kCouponsId), 1015);
  server->SetItem(kCouponsId, 0);
  Play(0);
  // Spending the coupons does not end the booster; only the change of month does.
  EXPECT_EQ(Count(kCouponsId), 20);
  Clock::Advance(28 * kDaySeconds);
  Play(0);
  EXPECT_EQ(told["role.cvip"], "1");
  EXPECT_EQ(Count(kCouponsId), 30);
}

}  // namespace
}  // namespace dl::server
