/// The player record, as the game server sends it. Many fields are only carried and kept current.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/json/json_data.h"
#include "data/json/record.h"

namespace dl {

/// Where the goods of the coupon shop are sent. Only the server writes it.
struct ExchangeAdress {
  std::string firstName;
  std::string lastName;
  std::string phone;
  std::string email;
  std::string address;
};
BOOST_DESCRIBE_STRUCT(ExchangeAdress, (), (firstName, lastName, phone, email, address))

struct InviteFriendLog {
  int inviteNum = 0;
  int getGiftNum = 0;
};
BOOST_DESCRIBE_STRUCT(InviteFriendLog, (), (inviteNum, getGiftNum))

struct RoleData {
  /// The head icon, or the first portrait for a role that has none.
  std::string Icon() const { return icon.empty() ? "1" : icon; }
  void SetIcon(std::string value) { icon = std::move(value); }

  /// The first element of `ws`. Reading it fails while the list is empty.
  int WS_0() const;
  void SetWS_0(int value);

  static constexpr auto JsonProperties() {
    return std::array{JsonProperty<&RoleData::Icon, &RoleData::SetIcon>("Icon"),
                      JsonProperty<&RoleData::WS_0, &RoleData::SetWS_0>("WS_0")};
  }

  std::string _id;  ///< The role's uid.
  std::string sdk;
  int sid = 0;
  std::string guid;
  std::string name;
  std::int64_t time = 0;  ///< When the role was created, in milliseconds since 1970-01-01 UTC.
  std::int64_t login = 0;
  int lv = 1;  ///< Key of the row in "level".
  int couponLv = 1;
  int exp = 0;  ///< Towards the next level.
  int couponExp = 0;
  int vip = 0;
  int vxp = 0;
  int rmb = 0;
  int zb = 0;
  int gb = 0;
  int step = 0;  ///< Of the tutorial.
  JsonData power;
  JsonData payweal;
  std::string battle;
  int sumlog = 0;
  std::string online;
  int install = 0;
  std::string icon;    ///< A portrait's id, or the encoded address of a picture.
  int union_ = 0;      ///< Key of the row in "alliance".
  int totalMatch = 0;  ///< Battles played.
  int totalWin = 0;    ///< Battles won.
  int killNumber = 0;
  int killed = 0;
  int bindAward = 0;
  int ExDays = 0;
  int lotteryNum = 0;
  int wcNum = 0;
  int balloonNum = 0;
  int WRA = 0;
  int rn = 0;  ///< 1 once the name can no longer be edited.
  std::optional<ExchangeAdress> address;
  std::optional<InviteFriendLog> inviteFriend;
  std::vector<int> wcArr;
  OrderedMap<std::string, int> voteFlag;
  int adNum = 0;
  int finishNum = 0;
  int bs = 0;    ///< The best score of all time.
  int cvip = 0;  ///< The coupon level: key of the row in "viplevel".
  int tm = 0;
  int tw = 0;           ///< The wins that the profile tab shows.
  std::vector<int> ws;  ///< The profile tab shows the first.
  int ls = 0;
};
BOOST_DESCRIBE_STRUCT(RoleData, (),
                      (_id, sdk, sid, guid, name, time, login, lv, couponLv, exp, couponExp, vip,
                       vxp, rmb, zb, gb, step, power, payweal, battle, sumlog, online, install,
                       icon, union_, totalMatch, totalWin, killNumber, killed, bindAward, ExDays,
                       lotteryNum, wcNum, balloonNum, WRA, rn, address, inviteFriend, wcArr,
                       voteFlag, adNum, finishNum, bs, cvip, tm, tw, ws, ls))

}  // namespace dl
