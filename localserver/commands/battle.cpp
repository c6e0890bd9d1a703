// Duels against the house. The entry is paid at the start, coupons and experience come with the
// submission, and the winner's coins when the duel is decided.
#include <algorithm>

#include <fmt/core.h>

#include "foundation/parse.h"
#include "localserver/commands/groups.h"
#include "localserver/commands/paging.h"
#include "localserver/house.h"

namespace dl::server {
namespace {

constexpr int kFirstBattleNumber = 10'001;

/// A newcomer's duels are all decided at once; of later ones, these shares have to wait.
constexpr int kNewcomerBattles = 5;
constexpr int kPendingPercent = 8;
constexpr int kNoOpponentPercent = 2;

struct Side {
  std::int64_t st = 0;  ///< When the player began.
  int et = 0;           ///< The seconds that were left.
  int sc = -1;          ///< The score; -1 until the player has played.
};
BOOST_DESCRIBE_STRUCT(Side, (), (st, et, sc))

/// A battle as the client may know it.
struct BattleRecord {
  std::string _id;
  std::string id;
  int bt = 0;
  std::vector<std::string> uid;
  std::vector<int> dice;
  std::map<std::string, Side> player;
  std::int64_t time = 0;
  std::string win;
};
BOOST_DESCRIBE_STRUCT(BattleRecord, (), (_id, id, bt, uid, dice, player, time, win))

/// The house plays as the dice are dealt; its side enters the record when the duel is decided.
struct Battle {
  BattleRecord record;
  std::string rival;
  Side rivalSide;
  bool rivalIsLate = false;
};
BOOST_DESCRIBE_STRUCT(Battle, (), (record, rival, rivalSide, rivalIsLate))

Battle Restore(const JsonData& row) {
  return JsonMapper::ToObject<Battle>(row["data"].GetString());
}

BattleScript ChanceScript(Call& call) {
  if (call.player->Role("tm") < kNewcomerBattles) return {};
  const int roll = call.world.random.Range(0, 100);
  if (roll < kNoOpponentPercent) return {.opponent = Opponent::None};
  if (roll < kNoOpponentPercent + kPendingPercent) return {.opponent = Opponent::Pending};
  return {};
}

Battle Deal(Call& call, const std::string& id, int mode) {
  RandomSource& random = call.world.random;
  std::optional<BattleScript> script = TakeScript(call.world.battleScripts);
  if (!script) script = ChanceScript(call);
  const std::vector<int> dice = script->dice.empty() ? DealDice(call.tables, random) : script->dice;
  const Performance house = PlayForHouse(ScoringRules::From(call.tables), dice, random);

  Battle battle{
      .record = {._id = id,
                 .id = id,
                 .bt = mode,
                 .uid = {call.player->Uid()},
                 .dice = dice,
                 .time = call.now},
      .rival = std::string(AnyHousePlayer(random).uid),
      .rivalSide = {call.now, house.secondsLeft, script->opponentScore.value_or(house.score)},
      .rivalIsLate = script->opponent != Opponent::Ready};
  if (script->opponent != Opponent::None) battle.record.uid.push_back(battle.rival);
  return battle;
}

JsonData StartBattle(Call& call) {
  const auto& mode = call.Row(call.tables.battleTypes, "type");
  const int earlier = call.database.Value("SELECT COUNT(*) FROM battles").GetInt();
  const std::string id = fmt::format("b{}", kFirstBattleNumber + earlier);
  call.player->Charge(mode.sub.id, mode.sub.num, "entry " + id);

  const Battle battle = Deal(call, id, mode.id);
  call.database.Run("INSERT INTO battles (id, uid, mode, data) VALUES (?, ?, ?, ?)",
                    {id, call.player->Uid(), mode.id, JsonMapper::ToJson(battle)});
  return JsonData::Object({{"id", id},
                           {"bt", mode.id},
                           {"uid", AsJson(battle.record.uid)},
                           {"dice", AsJson(battle.record.dice)}});
}

/// The board after the submitted steps, which must be a battle that could have been played.
Board ReplaySubmission(const Call& call, const std::vector<int>& dice) {
  std::vector<int> steps;
  for (const std::string& step : call.List("steps")) steps.push_back(TryParseInt(step).value_or(0));
  const ScoringRules rules = ScoringRules::From(call.tables);
  const std::optional<Board> board = Replay(rules, dice, steps);
  Require(board.has_value(), error::kBattleImpossible);
  // With dice and lives to spare, only the clock or a forfeit ends a battle; both leave no time.
  const int secondsLeft = call.Number("et");
  Require(secondsLeft >= 0 && secondsLeft <= (board->IsOver() ? rules.seconds : 0),
          error::kBattleImpossible);
  return *board;
}

void RewardPlaying(Call& call, const BattleRecord& record, int score, int finishes) {
  Player& player = *call.player;
  player.AddRole("tm", 1);
  player.AddRole("totalMatch", 1);
  player.AddRole("finishNum", finishes);
  player.AddToday("battle", 1);
  if (score > player.Role("bs")) player.SetRole("bs", score);
  if (score > player.Today("bs")) player.SetToday("bs", score);
  player.GainExperience(1);

  // The result page multiplies by the booster as it is afterwards, so one that these very coupons
  // raise is paid as well.
  for (int paid = 0; paid < player.CouponMultiplier(); player.ReviewBooster()) {
    const int owed = player.CouponMultiplier() - paid;
    for (const auto& reward : call.tables.battleTypes[record.bt].reward) {
      player.Give(reward.id, reward.num * owed, "play " + record.id);
    }
    paid += owed;
  }
}

void Settle(Call& call, Battle& battle) {
  Player& player = *call.player;
  BattleRecord& record = battle.record;
  const bool won = record.player[player.Uid()].sc >= battle.rivalSide.sc;
  record.uid = {player.Uid(), battle.rival};
  record.player[battle.rival] = battle.rivalSide;
  record.win = won ? player.Uid() : battle.rival;
  call.database.Run("UPDATE battles SET submitted = 1, due = NULL, data = ? WHERE id = ?",
                    {JsonMapper::ToJson(battle), record.id});

  const int streak = won ? player.Role("ws.0") + 1 : 0;
  player.SetRole("ws", JsonData::Array({streak, std::max(streak, player.Role("ws.1"))}));
  if (!won) return;
  player.AddRole("tw", 1);
  player.AddRole("totalWin", 1);
  player.Give(kCoins, call.tables.battleTypes[record.bt].coin.at(0), "win " + record.id);
}

void AwaitRival(Call& call, Battle& battle) {
  // The client takes an opponent who began long ago for one who has given up.
  battle.rivalSide.st = call.now;
  if (battle.record.uid.size() == 2) battle.record.player[battle.rival] = {.st = call.now};
  call.database.Run("UPDATE battles SET submitted = 1, due = ?, data = ? WHERE id = ?",
                    {call.now + kLateOpponentMillis, JsonMapper::ToJson(battle), battle.record.id});
}

/// A battle is scored and paid once: a second submission only gets the record.
JsonData SubmitBattle(Call& call) {
  const JsonData rows =
      call.database.Run("SELECT submitted, data FROM battles WHERE id = ? AND uid = ?",
                        {call.Text("id"), call.player->Uid()});
  Require(rows.Count() == 1, error::kBattleUnknown);
  Battle battle = Restore(rows[0]);
  BattleRecord& record = battle.record;
  if (rows[0]["submitted"].GetInt() == 1) return AsJson(record);

  const Board board = ReplaySubmission(call, record.dice);
  const Side side{.st = record.time, .et = call.Number("et"), .sc = board.Total(call.Number("et"))};
  record.player[call.player->Uid()] = side;
  RewardPlaying(call, record, side.sc, board.Finishes());
  if (battle.rivalIsLate) {
    AwaitRival(call, battle);
  } else {
    Settle(call, battle);
  }
  return AsJson(record);
}

/// The submitted battles of the mode "bt", or of all modes when it is empty, newest first.
JsonData ListBattles(Call& call) {
  const Paging paging(call);
  const int mode = call.Text("bt").empty() ? 0 : call.Number("bt");
  const JsonData total = call.database.Value(
      "SELECT COUNT(*) FROM battles WHERE uid = ? AND submitted AND ? IN (0, mode)",
      {call.player->Uid(), mode});
  const JsonData rows = call.database.Run(
      "SELECT data FROM battles WHERE uid = ? AND submitted AND ? IN (0, mode) "
      "ORDER BY rowid DESC LIMIT ? OFFSET ?",
      {call.player->Uid(), mode, paging.size, paging.Offset()});
  JsonData records = JsonData::Array();
  for (const JsonData& row : rows.Elements()) records.Add(AsJson(Restore(row).record));
  return paging.Payload(records, total.GetInt());
}

}  // namespace

void SettleDueBattles(Call& call) {
  const JsonData rows =
      call.database.Run("SELECT data FROM battles WHERE uid = ? AND due <= ? ORDER BY due",
                        {call.player->Uid(), call.now});
  for (const JsonData& row : rows.Elements()) {
    Battle battle = Restore(row);
    Settle(call, battle);
  }
}

Commands BattleCommands() {
  return {{"/battle/start", Access::Role, StartBattle},
          {"/battle/submit", Access::Role, SubmitBattle},
          {"/battle/record", Access::Role, ListBattles}};
}

}  // namespace dl::server
