/*
 * Tests the battle rules without a board on screen. Deal starts a battle with known dice, and Play
 * takes one move through the manager in the order the game needs: roll, place, land, end. The
 * fixed cases pin down the pop-ups, and the random battles compare the manager's score, lives and
 * finishes with the server's replay of the recorded moves. The last test covers how a duel's
 * record is judged.
 */
#include <array>

#include "battle/battle_manager.h"
#include "battle/duel_result.h"
#include "engine/random.h"
#include "localserver/house.h"
#include "localserver/tables.h"
#include "shell/player/player_fixture.h"

namespace dl {
namespace {

using BattleRules::kBustPop;

/// Takes the steps of each turn as the board does, without waiting for any animation.
class BattleRulesTest : public test::PlayerFixture {
 protected:
  BattleRulesTest() {
    battle.delegateRollResponse = [](int) {};
  }

  void Deal(std::vector<int> dice) {
    // The manager and these cells are reset together, since Play hands the cell's value back to
    // the manager on the next move.
    battle.InitGame({.dice = std::move(dice)});
    cells.fill(BattleRules::kNewPiece);
  }

  /// Gives the pop-ups of the move.
  std::vector<int> Play(int way) {
    battle.PlayerRollDiceRequest();
    // Ways count from 1 and the array from 0; at() throws for a way outside the board.
    int& cell = cells.at(way - 1);
    cell = battle.PlaceDie(way, cell);
    std::vector<int> popUps = battle.LandPiece(way, cell);
    // Pop-ups mean that the piece finished or went bust, so the lane starts over with a new piece.
    if (!popUps.empty()) cell = BattleRules::kNewPiece;
    battle.EndMove();
    return popUps;
  }

  BattleManager& battle = BattleManager::ins();
  std::array<int, BattleRules::kWays> cells{};
};

TEST_F(BattleRulesTest, TheLastMoveShowsThePopUpsOfWhatItEarned) {
  const struct {
    const char* what;
    std::vector<int> dice;
    std::vector<int> ways;
    std::vector<int> popUps;
  } cases[] = {
      {"a six does not finish", {6}, {1}, {}},
      {"seven cells do", {3, 4}, {2, 2}, {1}},
      {"luck hides the plain finish", {1, 0}, {1, 2}, {2}},
      {"luck on the first die is a combo", {0}, {4}, {2, 6}},
      {"finishes in a row", {6, 5, 1, 2}, {1, 2, 1, 2}, {1, 6}},
      {"a bust between two finishes", {6, 6, 1, 6, 0}, {1, 2, 1, 2, 3}, {2}},
      {"a bust", {5, 5}, {3, 3}, {kBustPop}},
      {"luck as the sixth die", {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}, {2, 4}},
      {"seven ones", {1, 1, 1, 1, 1, 1, 1}, {3, 3, 3, 3, 3, 3, 3}, {5}},
  };
  for (const auto& c : cases) {
    Deal(c.dice);
    std::vector<int> popUps;
    // Each move overwrites the last, so only the final one is compared. In 'finishes in a row'
    // lane 1 gets 6 + 1 and lane 2 gets 5 + 2, both seven, so the last move shows 1 and also 6 for
    // the combo.
    for (const int way : c.ways) popUps = Play(way);
    EXPECT_EQ(popUps, c.popUps) << c.what;
  }
}

TEST_F(BattleRulesTest, AgreesWithTheServerOnThousandsOfRandomBattles) {
  const server::ScoringRules rules = server::ScoringRules::Load();
  // The fixed seed gives the same battles on every run, so a round named in a failure can be
  // played again.
  RandomSource random(2026);
  std::array<int, BattleRules::kComboRow + 1> timesShown{};
  for (int round = 0; round < 3000; ++round) {
    // Low dice make the long finishes common, and careless play the busts.
    const int highestDie = random.Range(1, 7);
    const int careless = random.Range(0, 100);
    std::vector<int> dice(random.Range(0, 45));
    for (int& die : dice) die = random.Range(0, 12) == 0 ? 0 : random.Range(1, highestDie + 1);

    Deal(dice);
    server::Board board(rules, dice);
    while (battle.HP > 0 && !battle.IsRollEnd()) {
      // The server's board gets the same move as the manager, because BestLane picks the next lane
      // from it.
      const int way = random.Range(0, 100) < careless ? random.Range(1, 5) : BestLane(board);
      board.Place(way);
      // A bust is counted in slot 3, a number that no case above shows as a pop-up.
      for (const int type : Play(way)) ++timesShown.at(type == kBustPop ? 3 : type);
    }
    const int secondsLeft = random.Range(0, rules.seconds);
    // No clock runs here, so the manager and the replay are given the same seconds left.
    battle.UseTime = static_cast<float>(secondsLeft);

    const auto replayed = server::Replay(rules, dice, battle.saveBattleList);
    ASSERT_TRUE(replayed && replayed->IsOver()) << "round " << round;
    ASSERT_EQ(battle.BattleFinsihScore(), replayed->Total(secondsLeft)) << "round " << round;
    ASSERT_EQ(battle.HP, replayed->Lives()) << "round " << round;
    // The manager's count includes lost lives: two finishes and one life lost make 3.
    ASSERT_EQ(battle.clearPlaneNum, replayed->Finishes() + rules.lives - replayed->Lives());
  }
  // Guards the test itself: agreement would mean little if some pop-up had hardly ever come up.
  for (int row = 1; row <= BattleRules::kComboRow; ++row) EXPECT_GT(timesShown.at(row), 100) << row;
}

TEST_F(BattleRulesTest, ADuelIsDecidedOnceTheOpponentHasPlayedOrRunOutOfTime) {
  const std::int64_t now = ServerTime::Tickets();
  // The limit is in seconds and the tickets in milliseconds. A rival who began at this moment has
  // just run out of time; one millisecond later he is still playing.
  const std::int64_t closed = now - BattleRules::BattleMaxTime() * 1000;
  // A score of 0 still counts as having played, while a missing score leaves the result to the
  // clock. The winner in the record settles nothing before that.
  const auto duel = [](BattleRoleResultData rival, std::string winner) {
    return BattleResultMsg{.uid = {"me", "rival"}, .player = {{"rival", rival}}, .win = winner};
  };
  const struct {
    const char* what;
    BattleResultMsg record;
    DuelResult result;
  } cases[] = {
      {"beaten", duel({.st = now, .sc = 0}, "me"), DuelResult::Won},
      {"winning", duel({.st = now, .sc = 900}, "rival"), DuelResult::Lost},
      {"still playing", duel({.st = closed + 1}, "me"), DuelResult::Pending},
      {"out of time", duel({.st = closed}, "me"), DuelResult::Won},
      {"not yet begun", {.uid = {"rival", "me"}, .win = "me"}, DuelResult::Pending},
      {"not yet found", {.uid = {"me"}, .win = "me"}, DuelResult::Pending},
  };
  for (const auto& c : cases) EXPECT_EQ(DuelResultOf(c.record, "me"), c.result) << c.what;
}

}  // namespace
}  // namespace dl
