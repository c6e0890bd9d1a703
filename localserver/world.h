/// All that the server keeps from one request to the next.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "localserver/database.h"
#include "localserver/scripts.h"
#include "localserver/sessions.h"
#include "localserver/tables.h"

namespace dl::server {

class Player;

class World {
 public:
  using Edit = std::function<void(Player&)>;

  World(std::string dataFolder, std::uint64_t seed);

  /// Read on first use.
  const Tables& GetTables();

  /// When this data folder was first served. Call it within a transaction.
  std::int64_t OpeningTime();

  std::string origin;
  Database database;
  Sessions sessions;
  RandomSource random;

  // What tests have asked for and is still to happen.
  std::deque<BattleScript> battleScripts;
  std::deque<BetFate> betScripts;
  std::vector<Edit> edits;

 private:
  std::unique_ptr<Tables> tables_;
};

/// Takes the first script from its queue, if there is one.
template <class Script>
std::optional<Script> TakeScript(std::deque<Script>& scripts) {
  if (scripts.empty()) return std::nullopt;
  Script script = std::move(scripts.front());
  scripts.pop_front();
  return script;
}

}  // namespace dl::server
