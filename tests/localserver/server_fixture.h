/// A local server in a fresh data folder, and a bare HTTP client that speaks to it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/json/json_mapper.h"
#include "localserver/local_server.h"

namespace dl::server {

using Form = std::map<std::string, std::string>;

constexpr int kCoinsId = 11001;
constexpr int kCouponsId = 11003;
constexpr double kDaySeconds = 86'400;

class ServerFixture : public testing::Test {
 protected:
  ServerFixture();
  ~ServerFixture() override;

  /// Stops the server and starts another on the same data.
  void Restart();

  /// The status is 0 when no whole response came.
  Response Get(const std::string& path) const;
  /// Posts with the cookie, as the request numbered `netid`.
  Response Post(const std::string& path, Form form, int netid) const;

  /// The envelope of a new request. The counts of items and the "set" changes of its change
  /// records are kept in `told`, as "11001", "role.lv" and "daily.battle".
  JsonData Send(const std::string& path, const Form& form = {});
  /// The payload of a game command, which must succeed.
  JsonData Ask(const std::string& path, const Form& form = {});
  /// The error code of a game command.
  std::string ErrorOf(const std::string& path, const Form& form = {});

  /// These return the platform's payload.
  JsonData GuestLogin(const std::string& guestId = "guest-secret-1");
  JsonData SocialLogin(const std::string& token = "standin-secret-2");
  /// Keeps the cookie, and returns the roles.
  JsonData GameLogin(const JsonData& platformLogin);
  /// Takes a guest all the way to a role, which `uid` then names.
  void Enter(const std::string& guestId = "guest-secret-1");

  JsonData Role() { return Ask("/role/select/", {{"uid", uid}}); }
  int Count(int item);
  void SaveAddress();

  std::string folder;
  std::unique_ptr<LocalServer> server;
  Form cookie;
  std::string uid;
  int lastNetid = 0;
  std::map<std::string, std::string> told;
};

}  // namespace dl::server
