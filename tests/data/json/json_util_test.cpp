/*
 * Checks the two-step way from JSON to records: Convert parses text into untyped data, and
 * JsonUtil then turns that into the requested type. This way is stricter than reading a record
 * directly, since a mismatched kind is reported by name, and it also drops the defaults of absent
 * fields. The last test reads and sets single fields by their names in the JSON.
 */
#include "data/json/json_util.h"

#include <gmock/gmock.h>

#include "data/json/json_mapper.h"
#include "data/json/record_fields.h"
#include "data/sample_records.h"
#include "support/failure.h"

namespace dl::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

template <class T>
T Convert(std::string_view json) {
  return JsonUtil::JsonDataToObject<T>(JsonMapper::ToObject(json));
}

TEST(JsonUtil, ConvertsMatchingKindsAllTheWayDown) {
  const auto player = Convert<Player>(R"({"lv":4294967303,"time":5,"luck":0.1,"rate":2,"mood":1,
      "ws":[1,null],"ranks":{"1":3,"2":4},"gifts":{"a":{"id":2}},"power":[1]})");
  // 4294967303 is 2^32 + 7, and only the low 32 bits are kept, hence 7.
  EXPECT_EQ(player.lv, 7);
  EXPECT_EQ(player.time, 5);
  EXPECT_EQ(player.luck, 0.1f);
  EXPECT_EQ(player.rate, 2);
  EXPECT_EQ(player.mood, Mood::Calm);
  EXPECT_THAT(player.ws, ElementsAre(1, 0));
  EXPECT_THAT(player.ranks, ElementsAre(Pair(1, 3), Pair(2, 4)));
  EXPECT_EQ(player.gifts.at("a").id, 2);
  EXPECT_EQ(player.power.ToJson(), "[1]");
}

TEST(JsonUtil, AFieldThatTheObjectLacksLosesItsDefault) {
  const auto player = Convert<Player>("{}");
  EXPECT_EQ(player.lv, 0);
  EXPECT_TRUE(player.ws.empty());
  // An absent optional record comes out present, not empty, so callers cannot use it to detect a
  // missing field.
  EXPECT_TRUE(player.prize);
}

TEST(JsonUtil, NamesTheTypeAndTheKindThatDoNotMatch) {
  const std::pair<const char*, const char*> cases[] = {
      {"{'lv':2.5}", "taget type is $int but get json data type Double"},
      {"{'ws':['5']}", "taget type is $int but get json data type String"},
      {"{'name':1}", "taget type is $string but get json data type Int"},
      {"{'ws':{}}", "taget type is $list but get json data type Object"},
      {"{'prize':[]}", "taget type is Prize but get json data type Array"},
      {"{'ranks':{'x':1}}", "'x' is not a 32-bit integer"},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(FailureOf([&] { Convert<Player>(entry.first); }), entry.second);
  }
  // The key '1' would be a valid number; it is the 64-bit key type of the map that is refused.
  EXPECT_THAT(FailureOf([] { Convert<std::map<std::int64_t, int>>("{'1':3}"); }),
              testing::StartsWith("unsport dictionary key type long"));
}

TEST(RecordFields, AreReadAndSetByTheirNamesOnTheWire) {
  Player player;
  EXPECT_TRUE(SetField(player, "union", 4));
  EXPECT_EQ(GetIntField(player, "union"), 4);
  // Setting an unknown field returns false, whereas getting one throws. A value of the wrong kind
  // throws too, and leaves the field as it was.
  EXPECT_FALSE(SetField(player, "unknown", 4));
  EXPECT_THROW(SetField(player, "lv", "4"), Exception);
  EXPECT_EQ(player.lv, 1);
  // The field time is 64 bits wide, so it is refused even though its value 0 would fit an int.
  EXPECT_THROW(GetIntField(player, "time"), Exception);
  EXPECT_THROW(GetIntField(player, "unknown"), Exception);
}

}  // namespace
}  // namespace dl::test
