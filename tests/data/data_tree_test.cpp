/*
 * Tests changing a record through a dotted path of field names, list indexes and map keys. Update
 * finds the place, applies the operator and returns a description of the change, or nothing if the
 * last segment names no field. Other mistakes throw, and the record must then be as it was.
 */
#include "data/data_tree.h"

#include <limits>

#include <gmock/gmock.h>

#include "data/json/json_mapper.h"
#include "data/sample_records.h"
#include "support/failure.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

using enum DataTreeOperator;

TEST(DataTree, ChangesAFieldAndDescribesTheChange) {
  Player player{.lv = 10};
  EXPECT_EQ(DataTree::Update(player, "lv", Add, 5)->ToString(),
            "[XChangeLog] path: .lv, type: int,  10 -> 15, delta: 5");
  EXPECT_EQ(player.lv, 15);
  EXPECT_TRUE(Logged("[DataTree] lv Add 5"));

  EXPECT_EQ(DataTree::Update(player, "ws.2", Sub, 2)->path, "ws.2");
  // Only the element at index 2 changes, from 9 to 7.
  EXPECT_THAT(player.ws, testing::ElementsAre(7, 8, 7));
  EXPECT_EQ(DataTree::Update(player, "rate", Set, 0.5)->delta, 0.5);
  EXPECT_EQ(DataTree::Update(player, "time", Set, 9)->delta, 0);

  DataTree::Update(player, "lv", Add, std::numeric_limits<int>::max());
  // Addition wraps around instead of failing: 15 plus the largest int lands 14 above the smallest.
  EXPECT_EQ(player.lv, std::numeric_limits<int>::min() + 14);
}

TEST(DataTree, MakesWhatIsMissingOnTheWay) {
  Player player;
  // The key is new, so there is no value before. Subtracting starts from zero and leaves -2, and
  // adding 5 then makes 3.
  EXPECT_TRUE(DataTree::Update(player, "votes.a", Sub, 2)->before.IsNone());
  DataTree::Update(player, "votes.a", Add, 5);
  DataTree::Update(player, "prize.id", Set, 3);
  DataTree::Update(player, "gifts.b.num", Add, 3);
  EXPECT_EQ(player.votes.at("a"), 3);
  EXPECT_EQ(player.prize->id, 3);
  // The missing record is made with its defaults first: num starts at 1, and 3 more make 4.
  EXPECT_EQ(player.gifts.at("b").num, 4);
}

TEST(DataTree, PassesOverALastSegmentThatNamesNoField) {
  Player player;
  // Nothing is thrown here, unlike for 'no.a' below, where the unknown name is not the last
  // segment.
  EXPECT_FALSE(DataTree::Update(player, "unknown", Set, 1));
}

TEST(DataTree, AFailureSaysWhereAndStoresNothing) {
  struct Case {
    const char* path;
    DataTreeOperator op;
    JsonData value;
    const char* failure;
  };
  // A wrong index gets a different message as the last segment than on the way to a deeper one. In
  // the last case the first element fits and the second does not, yet the list must not change
  // even in part.
  const Case cases[] = {
      {"ws.3", Set, 1, "Index 3 is out of range of ws"},
      {"ws.x", Set, 1, "ws is list, but got index: x"},
      {"ws.3.a", Set, 1, "path: ws is list, now count is 3, but got index: 3"},
      {"ws.x.a", Set, 1, "path: ws is list, but got index: x"},
      {"ranks.1.a", Set, 1, "path: ranks.1 is a dic, but key type is not string"},
      {"boxes.0.id", Set, 1, "path: boxes.0 type is null, which is unsupport  set value"},
      {"no.a", Set, 1,
       "path:  is a regular object of type Player, which not defines a public instance field no"},
      {"name", Add, "x", "DataTreeOperator 'Add' not support type: string"},
      {"lv", DataTreeOperator{7}, 1, "Not support DataTreeOperator '7'"},
      {"votes.a", Set, "5", "taget type is $int but get json data type String"},
      {"ws", Set, JsonData::Array({1, true}), "taget type is $int but get json data type Boolean"},
  };
  Player player{.boxes = {std::nullopt}};
  // Taken once for all cases, so anything a failed update leaves behind shows up at once.
  const std::string untouched = JsonMapper::ToJson(player);
  for (const Case& c : cases) {
    EXPECT_EQ(FailureOf([&] { DataTree::Update(player, c.path, c.op, c.value); }), c.failure);
    EXPECT_EQ(JsonMapper::ToJson(player), untouched) << c.path;
  }
}

}  // namespace
}  // namespace dl::test
