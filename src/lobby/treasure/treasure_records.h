/// What the server tells of the weekly draw. A period is named by its first day, written as the
/// number yyyyMMdd, which is also the key of its row in "treasure".
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace dl {

/// The draw that is taking bets.
struct CrazyTreasureData {
  int key = 0;   ///< The draw's number within its period.
  int num = 0;   ///< Bets placed so far.
  int sign = 0;  ///< The period.
};
BOOST_DESCRIBE_STRUCT(CrazyTreasureData, (), (key, num, sign))

namespace BetState {
enum : int { Waiting = 1, Lost = 2, Refundable = 3, Refunded = 4, Won = 8, WonAndSettled = 9 };
}  // namespace BetState

/// One of the player's bets.
struct CTRecordSubData {
  std::string _id;
  int val = 0;  ///< A `BetState`.
  std::string uid;
  int key = 0;   ///< The draw's number.
  int time = 0;  ///< The period.
};
BOOST_DESCRIBE_STRUCT(CTRecordSubData, (), (_id, val, uid, key, time))

/// One page of the player's bets.
struct CrazyTreasureRecordData {
  int page = 0;
  int size = 0;
  int total = 0;
  int records = 0;
  std::vector<CTRecordSubData> rows;
};
BOOST_DESCRIBE_STRUCT(CrazyTreasureRecordData, (), (page, size, total, records, rows))

/// The winner of a draw.
struct CTWinningData {
  std::string uid;
  int key = 0;   ///< The draw's number.
  int time = 0;  ///< The period.
  std::string name;
};
BOOST_DESCRIBE_STRUCT(CTWinningData, (), (uid, key, time, name))

/// The winners as a record. The server sends a bare list.
struct CrazyTreasureWinningsData {
  std::vector<CTWinningData> rows;
};
BOOST_DESCRIBE_STRUCT(CrazyTreasureWinningsData, (), (rows))

}  // namespace dl
