/*
 * Serves the client's configuration, its tables as one text file, and pictures from the resources.
 * Asking for the configuration rebuilds the table file in memory and names its version; the
 * client's next request must carry that version to get the file. Other names are tried as
 * pictures, and what is not found gets status 404.
 */
#include "localserver/file_host.h"

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "data/tables/row_fields.h"
#include "data/tables/table_catalogue.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "localserver/calendar.h"
#include "localserver/refusal.h"
#include "localserver/world.h"
#include "platform/crypto.h"

namespace dl::server {
namespace {

#define DL_TABLE_NAME(name, Property, Type) name,
constexpr const char* kTableNames[] = {DL_STATIC_TABLES(DL_TABLE_NAME)};
#undef DL_TABLE_NAME

// Full-width signs set the tables apart, because the plain "|" and "`" already separate rows and
// ids within a table.
constexpr const char* kSectionSeparator = "\uFF5C";
constexpr const char* kNameSeparator = "\uFF40";

/// The client loads its tables at login, and may then stay for long.
constexpr int kWeeksAhead = 8;

std::int64_t OpeningTimeOrNow(World& world) {
  // The present time stands in when the database refuses, so the tables can still be served.
  std::int64_t opened = Clock::UnixMillis();
  try {
    world.database.Transact([&] { opened = world.OpeningTime(); });
  } catch (const Refusal&) {
    // The login that follows tells the player what is wrong with the database.
  }
  return opened;
}

/// A row for every week that a bet can name, and one before those for the first list of winners.
std::string WeeklyPrizes(World& world) {
  const std::int64_t last = Clock::UnixMillis() + kWeeksAhead * kWeekMillis;
  std::string table;
  // If the server was opened this week, this gives ten rows: last week, this week and the eight
  // that follow.
  for (auto week = StartOfWeek(OpeningTimeOrNow(world)) - kWeekMillis; week <= last;
       week += kWeekMillis) {
    const TreasureRow row = world.GetTables().PrizeOfWeek(week);
    table += fmt::format("{}{}`{}\n", table.empty() ? "" : "|", row.id, JsonMapper::ToJson(row));
  }
  return table;
}

Response Picture(std::string_view name) {
  // A name with a slash is refused before any file is looked for.
  const bool plainName = name.ends_with(".png") && name.find('/') == std::string_view::npos;
  const auto bytes =
      plainName ? Resources::LoadFile(fmt::format("LocalServer/{}", name)) : std::nullopt;
  return bytes ? Response{.body = *bytes, .contentType = "image/png"} : Response{.status = 404};
}

}  // namespace

Response FileHost::Serve(World& world, std::string_view path) {
  const std::string root = fmt::format("{}/", kFilesRoot);
  if (!path.starts_with(root)) return {.status = 404};
  const std::string_view name = path.substr(root.size());
  if (name.starts_with("RemoteConf_") && name.ends_with(".json")) {
    BuildTableFile(world);
    return {.body = ConfText()};
  }
  // A request for an outdated version does not match, and ends as a 404 because its name is no
  // plain picture name.
  if (name == fmt::format("RemoteStaticDataLoader/StaticData_{}.txt", tableVersion_)) {
    return {.body = tableFile_, .contentType = "text/plain; charset=utf-8"};
  }
  return Picture(name);
}

void FileHost::SetConf(std::string key, std::string value) {
  conf_.insert_or_assign(std::move(key), std::move(value));
}

void FileHost::BuildTableFile(World& world) {
  tableFile_.clear();
  // Copied into a std::string so that the comparison and the joining below work on text, not on
  // pointers.
  for (const std::string name : kTableNames) {
    if (!tableFile_.empty()) tableFile_ += kSectionSeparator;
    // The prizes are generated for the weeks around the present, while the other tables are read
    // as they are.
    tableFile_ +=
        name + kNameSeparator + (name == "treasure" ? WeeklyPrizes(world) : ReadTable(name));
  }
  // The version comes from the content: six bytes of the hash make twelve hex digits, and an
  // unchanged file keeps its version.
  tableVersion_ = Crypto::Hex(Crypto::Sha256(tableFile_).substr(0, 6));
}

std::string FileHost::ConfText() const {
  std::map<std::string, std::string> conf = conf_;
  // emplace does not overwrite, so a version or size given through SetConf wins over the computed
  // one.
  conf.emplace("staticDataVersion", tableVersion_);
  // Whole kilobytes, rounded down: 2,500 bytes are shown as "2 KB".
  conf.emplace("staticDataSize", fmt::format("{} KB", tableFile_.size() / 1024));
  return JsonMapper::ToJson(conf);
}

}  // namespace dl::server
