/// The numbers by which requests name their commands, each with the form fields that it takes.
/// Their paths are in command_tables.cpp.
#pragma once

namespace dl {

/// Statistics, on the platform server.
namespace PlatformHttp {
enum : int {
  Logger = 0,  ///< sid, time, access, data
};
}  // namespace PlatformHttp

/// Accounts, on the platform server. These take the branch as their URL parameter.
namespace LoginHttp {
enum : int {
  Login = 100000,       ///< username and code for a guest, token for Facebook
  Server = 100001,      ///< access
  Config = 100002,      ///< access
  BindList = 100003,    ///< guid
  BindSubmit = 100004,  ///< access1, access2
  BindRemove = 100005,  ///< access
};
}  // namespace LoginHttp

/// On the chosen game server.
namespace GameHttp {
enum : int {
  PlayerLogin = 100,  ///< access
  RoleCreat = 101,    ///< name, icon, union
  RoleSelect = 102,   ///< uid
  RoleItemGet = 103,
  RoleDailyGet = 104,
  RoleActGet = 105,
  RoleEdit = 106,  ///< name, icon, union
  RoleBind = 107,
  RoleRemoveBind = 108,
  BindReward = 109,
  NormalAd = 110,
  GladTime = 111,
  ReduceAdTime = 112,
  UpdateAddress = 113,  ///< firstName, lastName, phone, email, address
  GetAddress = 114,
  ExchangeShopBuy = 115,  ///< itemId
  GetSort = 116,
  InviteFriend = 117,  ///< fUid
  InviteGetGift = 118,
  ShareFriend = 119,
  BattleEnd = 120,
  BattleOffline = 121,
  GetRoleSimple = 122,  ///< uid, key
  WorldCruiseShare = 123,
  WorldCruiseSubmit = 124,
  LotterySubmit = 125,
  LotteryAD = 126,
  GuideStep = 127,  ///< step
  CTData = 128,
  CTSubmit = 129,
  CTCancel = 130,    ///< key, time
  CTRecord = 131,    ///< page, size
  CTWinnings = 132,  ///< size
  Chip2Ticket = 133,
  CarnivalSubmit = 134,  ///< id
  CarnivalReward = 135,  ///< id
  RankweekInfo = 136,
  RankWeekReward = 137,
  MailsGatter = 138,
  MailContentGetter = 139,   ///< Has no path, so a request for it fails.
  MailRead = 140,            ///< id
  MailDel = 141,             ///< id, or nothing for all read mails
  MilAttchGatter = 142,      ///< id
  MilAttchGatterFast = 143,  ///< Has no path, so a request for it fails.
  SuperMail = 144,
  Vote = 145,
  BattleStart = 146,   ///< type
  BattleSubmit = 147,  ///< id, steps, et
  BattleRecord = 148,  ///< bt, page, size
  NewKxAD = 149,       ///< t
};
}  // namespace GameHttp

}  // namespace dl
