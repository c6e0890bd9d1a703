/// What the game server says about a battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/json/record.h"
#include "foundation/collections/ordered_map.h"

namespace dl {

/// One battle as the server dealt it.
struct BattleStartResult {
  std::string id;
  int bt = 0;                    ///< Key of the mode in "battleTypes".
  std::vector<std::string> uid;  ///< Both players, in no fixed order.
  std::vector<int> dice;
};
BOOST_DESCRIBE_STRUCT(BattleStartResult, (), (id, bt, uid, dice))

/// One player's side of a duel.
struct BattleRoleResultData {
  static constexpr int kNotPlayed = -1;

  std::int64_t st = 0;  ///< When the player began, in milliseconds since 1970-01-01 UTC.
  std::int64_t et = 0;  ///< The seconds that were left on the clock.
  int sc = kNotPlayed;  ///< The score, as the server counted it.
};
BOOST_DESCRIBE_STRUCT(BattleRoleResultData, (), (st, et, sc))

/// A duel: the reply to a submission, and a row of the history.
struct BattleResultMsg {
  std::string _id;
  std::string id;
  int bt = 0;
  std::vector<std::string> uid;
  std::vector<int> dice;
  OrderedMap<std::string, BattleRoleResultData> player;  ///< By uid.
  bool isRecord = false;  ///< The client's own mark for a duel opened from a history list.
  std::int64_t time = 0;
  std::string win;  ///< The winner's uid.
};
BOOST_DESCRIBE_STRUCT(BattleResultMsg, (), (_id, id, bt, uid, dice, player, isRecord, time, win))

/// One page of the history.
struct BattleRecordMsg {
  int page = 0;
  int size = 0;
  int total = 0;
  int records = 0;
  std::vector<BattleResultMsg> rows;
};
BOOST_DESCRIBE_STRUCT(BattleRecordMsg, (), (page, size, total, records, rows))

}  // namespace dl
