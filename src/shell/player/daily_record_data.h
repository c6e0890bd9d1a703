/// The player's counters of one day on the server's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/collections/ordered_map.h"

namespace dl {

/// The day's quota of rewarded ads, which come in turns of five with a wait between them.
struct ADTIme {
  /// The ads left in the current turn, by today's record.
  static int remainTimes();

  std::int64_t lastTime = 0;  ///< Of the last counted ad, in milliseconds since 1970-01-01 UTC.
  int time = 0;               ///< Ads counted today.
  int reduceTime = 0;         ///< Hours taken off the wait.
};
BOOST_DESCRIBE_STRUCT(ADTIme, (), (lastTime, time, reduceTime))

struct DailyRecordData {
  std::string _id;
  int login = 0;
  std::string uid;
  int time = 0;  ///< The day number, yyyyMMdd.
  std::optional<ADTIme> adTime;
  int gladTime = 0;  ///< Ads watched for free coins.
  int offlineBattle = 0;
  int lotAd = 0;
  int wcShare = 0;
  int wcAd = 0;
  int battle = 0;
  int wcUse = 0;
  int balloon = 0;
  int bs = 0;  ///< The day's best score.
  std::vector<int> ws;
  OrderedMap<std::string, int> ad;  ///< Ads counted, by kind.
};
BOOST_DESCRIBE_STRUCT(DailyRecordData, (),
                      (_id, login, uid, time, adTime, gladTime, offlineBattle, lotAd, wcShare, wcAd,
                       battle, wcUse, balloon, bs, ws, ad))

}  // namespace dl
