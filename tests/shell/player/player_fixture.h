/// A loaded player on a set server clock, and change lists written as the server sends them.
#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/json/json_mapper.h"
#include "net/clock/server_time.h"
#include "net/http/net_msg.h"
#include "shell/player/game_info.h"

namespace dl::test {

class PlayerFixture : public testing::Test {
 protected:
  PlayerFixture() {
    ServerTime::Instance().initBase();
    SetServerDate({2026, 3, 4, 12});  // A Wednesday.
    info.roleData.emplace()._id = "me";
    info.dailyManager.Init({});
  }

  static void SetServerDate(DateTime date) { ServerTime::Instance().Sync(Millis(date)); }
  static double Millis(DateTime date) {
    return static_cast<double>(ServerTime::ConvertToTimestamp(date));
  }

  /// The kinds are 1 for the role, 2 for items, 3 for the day and 4 for activities.
  void Apply(std::string_view changes) {
    info.UpdateData(JsonMapper::ToObject<std::vector<ActCache>>(changes));
  }

  GameInfo& info = GameInfo::Stuff();
};

}  // namespace dl::test
