/// The server's SQLite file. Values reach a statement only as bound parameters.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/json/json_data.h"

namespace SQLite {
class Database;
}

namespace dl::server {

class Database {
 public:
  /// Texts and integers, one for each "?" of the statement.
  using Parameters = std::initializer_list<JsonData>;

  /// The file is opened, or made, by the first transaction.
  explicit Database(std::string folder);
  ~Database();

  /// Keeps all that `work` writes, or none of it when it throws. Trouble with the file itself is
  /// the refusal "storage_failed".
  void Transact(const std::function<void()>& work);

  /// Within a transaction: the array of the resulting rows, each an object by column name.
  JsonData Run(const char* sql, Parameters parameters = {});

  /// The first column of the first row, or none when there is no row.
  JsonData Value(const char* sql, Parameters parameters = {});

 private:
  void Open();

  std::string folder_;
  std::unique_ptr<SQLite::Database> file_;
};

}  // namespace dl::server
