/// The payloads of the platform login, the server list and the game-server login.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace dl {

/// The reply to `LoginHttp::Login`.
struct UserPlatformInfo {
  std::string guid;        ///< The account's id.
  std::vector<int> gzone;  ///< The game servers on which the account has played.
  std::string access;      ///< The access token: a credential.
};
BOOST_DESCRIBE_STRUCT(UserPlatformInfo, (), (guid, gzone, access))

struct LogiedBranchInfo {
  std::string branch;  ///< "guest" or "fb".
  UserPlatformInfo info;
};
BOOST_DESCRIBE_STRUCT(LogiedBranchInfo, (), (branch, info))

/// The reply to `LoginHttp::Server` holds one of these under each server's id.
struct GameServerInfo {
  int _id = 0;
  std::string remote;  ///< With "/s" and the id, the base URL of the game's commands.
  std::string name;
  int status = 0;
  std::int64_t time = 0;  ///< When the server opens, in milliseconds since 1970-01-01 UTC.
  int online = 0;
};
BOOST_DESCRIBE_STRUCT(GameServerInfo, (), (_id, remote, name, status, time, online))

/// The summary of a role, which is also the reply to `GameHttp::RoleCreat`.
struct RoleInfo {
  std::string _id;
  std::string name;
  std::int64_t time = 0;
  int lv = 0;
};
BOOST_DESCRIBE_STRUCT(RoleInfo, (), (_id, name, time, lv))

/// The form field that goes with every request from the game-server login until logout.
struct GameServerCookie {
  std::string key;
  std::string val;  ///< A credential.
};
BOOST_DESCRIBE_STRUCT(GameServerCookie, (), (key, val))

struct QueueServerInfo {
  int port = 0;
  std::string url;
};
BOOST_DESCRIBE_STRUCT(QueueServerInfo, (), (port, url))

/// The reply to `GameHttp::PlayerLogin`.
struct UserGameServerInfo {
  std::vector<RoleInfo> roles;
  GameServerCookie cookie;
  QueueServerInfo queue;
};
BOOST_DESCRIBE_STRUCT(UserGameServerInfo, (), (roles, cookie, queue))

struct CustomInfo {};
BOOST_DESCRIBE_STRUCT(CustomInfo, (), ())

}  // namespace dl
