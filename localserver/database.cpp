/*
 * Keeps the server's state in one SQLite file and turns query results into JSON. Transact opens
 * the file on first use, runs the caller's work inside one transaction, and commits if nothing was
 * thrown. Run and Value use the open connection directly, so they must be called from within that
 * work. SQLite and file errors leave Transact as a refusal, while other exceptions pass through
 * unchanged.
 */
#include "localserver/database.h"

#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>

#include "localserver/refusal.h"
#include "platform/files.h"

namespace dl::server {
namespace {

constexpr const char* kFileName = "/local-server.db";

/// How long to wait for a second copy of the game that is writing to the same file.
constexpr int kBusyMillis = 2000;

// Run at each opening, so the tables use IF NOT EXISTS to leave existing data alone. The journal
// mode stands here because SQLite cannot change to WAL inside a transaction.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = 64;

  CREATE TABLE IF NOT EXISTS world (opened INTEGER);
  -- The ways into an account. Of a credential only the hash is kept.
  CREATE TABLE IF NOT EXISTS logins (hash TEXT PRIMARY KEY, sdk TEXT, guid TEXT);
  CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, guid TEXT UNIQUE, data TEXT);
  -- Every gain and payment: a player's count of an item is the sum of its amounts.
  CREATE TABLE IF NOT EXISTS ledger (uid TEXT, item INTEGER, amount INTEGER, reason TEXT,
                                     time INTEGER);
  -- "due" is when a submitted battle is to be decided, and null at every other time.
  CREATE TABLE IF NOT EXISTS battles (id TEXT PRIMARY KEY, uid TEXT, mode INTEGER,
                                      submitted INTEGER DEFAULT 0, due INTEGER, data TEXT);
  CREATE INDEX IF NOT EXISTS battles_due ON battles (uid, due);
  CREATE TABLE IF NOT EXISTS bets (uid TEXT, period INTEGER, draw INTEGER, fate INTEGER,
                                   PRIMARY KEY (uid, period, draw));
)";

// A number that fits an int becomes one, and a larger one stays 64-bit: 5 is an int, but a time in
// milliseconds such as 1,700,000,000,000 is not.
JsonData ValueOf(const SQLite::Column& column) {
  if (column.isNull()) return {};
  if (column.isText()) return column.getString();
  const std::int64_t number = column.getInt64();
  return std::in_range<int>(number) ? JsonData(static_cast<int>(number)) : JsonData(number);
}

}  // namespace

Database::Database(std::string folder) : folder_(std::move(folder)) {}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Database::~Database() = default;

void Database::Open() {
  Files::CreateFolder(folder_);
  auto file = std::make_unique<SQLite::Database>(
      folder_ + kFileName, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMillis);
  file->exec(kSchema);
  // Kept only once the schema has run, so a failed opening is tried again by the next transaction.
  file_ = std::move(file);
}

void Database::Transact(const std::function<void()>& work) {
  try {
    if (!file_) Open();
    // IMMEDIATE takes the write lock at the start, so a wait for another writer comes before any
    // work is done. If work throws, the destructor rolls back.
    SQLite::Transaction transaction(*file_, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
  } catch (const SQLite::Exception&) {
    throw Refusal(error::kStorageFailed);
  } catch (const IOException&) {
    throw Refusal(error::kStorageFailed);
  }
}

JsonData Database::Run(const char* sql, Parameters parameters) {
  SQLite::Statement statement(*file_, sql);
  // SQLite numbers its parameters from 1.
  for (int index = 1; const JsonData& parameter : parameters) {
    if (parameter.IsString()) {
      statement.bind(index++, parameter.GetString());
    } else {
      statement.bind(index++, parameter.IsInt() ? parameter.GetInt() : parameter.GetLong());
    }
  }
  JsonData rows = JsonData::Array();
  // Stepping is also what executes a statement without rows, such as an INSERT, which gives an
  // empty array.
  while (statement.executeStep()) {
    JsonData row = JsonData::Object();
    for (int column = 0; column < statement.getColumnCount(); ++column) {
      row.Set(statement.getColumnName(column), ValueOf(statement.getColumn(column)));
    }
    rows.Add(row);
  }
  return rows;
}

JsonData Database::Value(const char* sql, Parameters parameters) {
  const JsonData rows = Run(sql, parameters);
  return rows.Count() > 0 ? rows[0][0] : JsonData();
}

}  // namespace dl::server
