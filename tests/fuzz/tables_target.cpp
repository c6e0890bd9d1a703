/*
 * Fuzzes the reader of table files. The input is split into table strings, and each is parsed,
 * written out and parsed again, then opened as typed tables. A refusal by `Exception` ends the
 * check of that table quietly, while a broken property leaves as a `std::logic_error`, which
 * `Attempt` does not catch.
 */
#include <algorithm>

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "data/tables/key_value_table.h"
#include "data/tables/row_fields.h"
#include "data/tables/table.h"
#include "data/tables/table_string.h"
#include "fuzz/targets.h"

namespace dl::fuzz {
namespace {

using Items = OrderedMap<std::string, std::string>;

// Two items a=1 and b=2 become "a`1", a line break, then "|b`2". The first item leaves at least a
// backtick in the text, so every later one gets the separator.
std::string WriteTableString(const Items& items) {
  std::string text;
  for (const auto& [key, row] : items)
    text += fmt::format("{}{}`{}", text.empty() ? "" : "\n|", key, row);
  return text;
}

template <class Row>
void CheckRows(const std::string& tableString, const Items& items) {
  const Table<Row> table("fuzzed", tableString);
  Require(std::cmp_equal(table.Count(), items.size()), "a table has a row for each item");
  for (const auto& item : items) {
    // A refused row gives none here, and the table must then refuse that key as well.
    const auto direct =
        Attempt([&] { return JsonMapper::ToJson(JsonMapper::ToObject<Row>(item.second)); });
    // Twice, because a row that failed once must not be handed out half filled.
    for (int time = 0; time < 2; ++time) {
      Require(Attempt([&] { return JsonMapper::ToJson(table[item.first]); }) == direct,
              "a key gives the row that was written under it");
    }
  }
}

void CheckTable(const std::string& tableString) {
  const auto items = Attempt([&] { return ParseTableString(tableString); });
  if (!items) return;
  // Outside `Attempt`, so a refusal of our own output is not passed over.
  Require(std::ranges::equal(ParseTableString(WriteTableString(*items)), *items),
          "a table reads back the same");
  CheckRows<BattleTypesRow>(tableString, *items);
  CheckRows<MsgListRow>(tableString, *items);
  Attempt([&] { return KeyValueTable<int>("fuzzed", tableString); });
  Attempt([&] { return KeyValueTable<float>("fuzzed", tableString); });
}

}  // namespace

void TableFile(std::string_view input) {
  for (const auto& [name, tableString] : ParseTableFile(input)) CheckTable(tableString);
}

}  // namespace dl::fuzz
