#include "localserver/world.h"

#include "engine/clock.h"
#include "foundation/parse.h"

namespace dl::server {

World::World(std::string dataFolder, std::uint64_t seed)
    : database(std::move(dataFolder)), random(seed) {}

const Tables& World::GetTables() {
  if (!tables_) tables_ = std::make_unique<Tables>();
  return *tables_;
}

std::int64_t World::OpeningTime() {
  // A clock that was set back moves the opening with it, or the server would not be open yet.
  const std::int64_t now = Clock::UnixMillis();
  const JsonData opened = database.Value("SELECT MIN(opened) FROM world WHERE opened <= ?", {now});
  if (!opened.IsNone()) return ParseLong(opened.ToString());
  database.Run("INSERT INTO world VALUES (?)", {now});
  return now;
}

}  // namespace dl::server
