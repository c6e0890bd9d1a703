/// What a command is, and what it has to work with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/player.h"
#include "localserver/refusal.h"
#include "localserver/request.h"
#include "localserver/world.h"

namespace dl::server {

/// The id of the one game server.
constexpr int kServerId = 1;

/// The payload of a command that has nothing to tell but its success.
constexpr int kDone = 1;

/// One request being answered, inside its transaction.
struct Call {
  std::string Text(const std::string& field) const { return request.Field(field); }

  /// Refuses when the field holds no integer.
  int Number(const std::string& field) const;
  /// The pieces between the field's commas; none for an empty field.
  std::vector<std::string> List(const std::string& field) const;

  /// The row of `table` whose key the field holds.
  const auto& Row(const auto& table, const std::string& field) const {
    Require(table.ContainsKey(Text(field)), error::kBadRequest);
    return table[Text(field)];
  }

  const Request& request;
  std::int64_t now;
  World& world;
  Database& database;
  const Tables& tables;
  std::string branch;            ///< Of a platform command: "guest" or "fb".
  std::string guid;              ///< The account that the cookie stands for.
  std::optional<Player> player;  ///< Saved after the command.
};

/// Which server a command belongs to, and what the caller must have.
enum class Access {
  Platform,  ///< The platform server; the command checks its own tokens.
  Game,      ///< The game server, without a cookie.
  Account,   ///< A valid cookie. `Call::player` is set when the account has a role.
  Role,      ///< A valid cookie and a role.
};

struct Command {
  std::string_view path;
  Access access;
  JsonData (*run)(Call&);  ///< Returns the payload, or throws a `Refusal`.
};

using Commands = std::vector<Command>;

/// A record, list or map as a payload.
JsonData AsJson(const auto& value) {
  return JsonMapper::ToObject(JsonMapper::ToJson(value));
}

}  // namespace dl::server
