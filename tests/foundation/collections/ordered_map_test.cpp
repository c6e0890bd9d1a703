/*
 * Checks that the map iterates in the order of first insertion, and that looking up a key still
 * agrees with that order after entries have shifted.
 */
#include "foundation/collections/ordered_map.h"

#include <string>

#include <gmock/gmock.h>

namespace dl {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
  OrderedMap<std::string, int> map = {{"b", 1}, {"a", 2}};
  map["c"] = 3;
  // Overwriting keeps b in its first place.
  map.insert_or_assign("b", 4);
  EXPECT_FALSE(map.try_emplace("a", 5).second);
  EXPECT_THAT(map, ElementsAre(Pair("b", 4), Pair("a", 2), Pair("c", 3)));
}

TEST(OrderedMap, FindsEveryKeyAfterEntriesMove) {
  OrderedMap<std::string, int> map = {{"d", 1}, {"b", 2}, {"c", 3}};
  // Shifts b and c back by one; erasing d then moves all the rest forward.
  EXPECT_TRUE(map.insert(map.begin() + 1, {"a", 4}));
  // A key already present is refused, whatever the position asked for.
  EXPECT_FALSE(map.insert(map.begin(), {"c", 5}));
  EXPECT_EQ(map.erase("d"), 1);
  EXPECT_EQ(map.erase("d"), 0);

  EXPECT_THAT(map, ElementsAre(Pair("a", 4), Pair("b", 2), Pair("c", 3)));
  for (const auto& [key, value] : map) EXPECT_EQ(map.at(key), value);
  EXPECT_THROW(map.at("d"), Exception);
}

}  // namespace
}  // namespace dl
