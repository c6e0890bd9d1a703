/*
 * Checks tables built from one string, where a bar separates rows and a backtick separates a key
 * from its value. Table checks the layout at construction but parses the JSON of a row only on
 * demand, while KeyValueTable converts all its values at once.
 */
#include "data/tables/table.h"

#include <thread>

#include <gmock/gmock.h>

#include "data/sample_records.h"
#include "data/tables/key_value_table.h"
#include "platform/json/json_exception.h"
#include "support/failure.h"

namespace dl::test {
namespace {

TEST(Table, FindsRowsByTheirKeyInTheString) {
  // Line breaks around the rows are dropped, and the keys keep the order of the string instead of
  // being sorted.
  const Table<Prize> table("prize", "12`{'id':1,'extra':[0]}\n|2`{'id':2}\n");
  EXPECT_THAT(table.Keys(), testing::ElementsAre("12", "2"));
  EXPECT_EQ(table[12].id, 1);
  // Comparing addresses shows that a key, a number and an index all lead to the same stored row.
  EXPECT_EQ(&table["12"], &table.RowList().front());
  EXPECT_EQ(table.TryGet(2), &table.GetRowAtIndex(1));
  EXPECT_EQ(table.TryGet(1), nullptr);
  EXPECT_EQ(FailureOf([&] { table[3]; }), "[StaticData]table 'prize' not contains key '3'");
  EXPECT_THROW(table.GetRowAtIndex(2), Exception);
}

TEST(Table, ABrokenRowFailsEachTimeItIsAskedForAndOnlyThen) {
  const Table<Prize> table("prize", "1`{'id':1}|2`{'id':");
  EXPECT_EQ(table[1].id, 1);
  EXPECT_THROW(table[2], JsonException);
  // Asked again to show that a failed parse does not leave a half-filled row behind.
  EXPECT_THROW(table[2], JsonException);
}

TEST(Table, RefusesAMalformedString) {
  // In order: no rows, an empty last row, no separator, an empty key, an empty value and a third
  // part.
  for (const std::string text : {"", "1`{}|", "1", "`{}", "1`", "1`{}`x"}) {
    EXPECT_EQ(FailureOf([&] { Table<Prize>("prize", text); }),
              "Zol table can't init by tableString: " + text);
  }
}

TEST(Table, MayBeReadBySeveralThreads) {
  const Table<Player> table("player", "1`{'ws':[1,2]}|2`{'ws':[3]}");
  const auto read = [&] { EXPECT_THAT(table.RowList()[0].ws, testing::ElementsAre(1, 2)); };
  // Both threads may ask for the first parse of the same rows. They join when they go out of
  // scope, before the table declared above them is destroyed.
  const std::jthread first(read);
  const std::jthread second(read);
}

TEST(KeyValueTable, ParsesEveryValueAsItsType) {
  constexpr std::string_view kText = "a`1.5\r\n|7`2\n";
  const KeyValueTable<float> numbers("base", kText);
  EXPECT_EQ(numbers["a"], 1.5f);
  EXPECT_EQ(numbers[7], 2.0f);
  EXPECT_THROW(numbers["b"], Exception);
  EXPECT_EQ(KeyValueTable<std::string>("base", kText)["a"], "1.5");
  // The text "1.5" is no int, and the constructor itself throws.
  EXPECT_THROW(KeyValueTable<int>("base", kText), Exception);
}

}  // namespace
}  // namespace dl::test
