/// The access tokens and cookies in force. They end with the run, as the client's copies do, so
/// they are held in memory and never stored.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/json/json_data.h"

namespace dl::server {

/// The name of the form field that carries the cookie.
constexpr const char* kCookieField = "session";

/// The envelope of a command's answer, but for its time.
struct Reply {
  std::string err;
  JsonData cache = JsonData::Array();
  JsonData ret;
};

/// One login to the game server. Request numbers restart with the client, but so does the session.
class Session {
 public:
  explicit Session(std::string guid) : guid_(std::move(guid)) {}

  const std::string& Guid() const { return guid_; }

  /// The answer that the request with this number was given, if it is among the latest.
  const Reply* FindReply(std::string_view netid) const;
  void KeepReply(std::string netid, Reply reply);

 private:
  std::string guid_;
  std::deque<std::pair<std::string, Reply>> replies_;
};

class Sessions {
 public:
  /// Returns a new access token that stands for the row of "logins" with this hash.
  std::string GrantAccess(std::string loginHash);
  /// Empty for a token that was not granted.
  std::string LoginHashOf(const std::string& access) const;

  /// Returns the cookie of a new session.
  std::string Open(std::string guid);
  Session* Find(const std::string& cookie);
  void CloseAll() { byCookie_.clear(); }

 private:
  std::map<std::string, std::string> loginByAccess_;
  std::map<std::string, Session> byCookie_;
};

}  // namespace dl::server
