/// What the platform login has yielded. It fills during the login road, and logout empties it.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/collections/ordered_map.h"
#include "foundation/stuff_object.h"
#include "net/http/login_records.h"
#include "shell/activity/act_data.h"

namespace dl {

/// The two ways of logging in, which are also the names of the services in `BindInfo`.
namespace LoginBranch {

inline constexpr char kGuest[] = "guest";
inline constexpr char kFacebook[] = "fb";

}  // namespace LoginBranch

/// One binding of the platform account.
struct BindInfo {
  std::string _id;
  std::string sdk;   ///< The bound service.
  std::string guid;  ///< The platform account.
};
BOOST_DESCRIBE_STRUCT(BindInfo, (), (_id, sdk, guid))

class LoginInfo : public StuffObject<LoginInfo> {
 public:
  /// By the text of the server's id.
  using GameServers = OrderedMap<std::string, GameServerInfo>;

  void Clean();

  /// The login that counts. Fails while there is none.
  const LogiedBranchInfo& FirstBranch() const;
  /// The game server that the platform has on record for the account; empty for a new account.
  std::string LastLogiedGameServerSid() const;

  GameServers gameServerInfoDic;
  std::vector<LogiedBranchInfo> logindBranchInfo;
  /// Shared with `ActManager`: all configurations at first, and in the lobby the announcements.
  ActList announcesLst = NewActList();
  std::vector<BindInfo> bindInfoList;
};

}  // namespace dl
