/*
 * Tests the JSON value type, which can be an object, a list or a scalar. Objects keep the order of
 * their members and can be reached by key or by position. Copies of a container share its
 * contents, and reading a value as the wrong type throws instead of converting.
 */
#include "data/json/json_data.h"

#include <cmath>

#include <gmock/gmock.h>

#include "data/json/json_mapper.h"
#include "support/failure.h"

namespace dl {
namespace {

using test::FailureOf;

TEST(JsonData, AnObjectKeepsItsMembersInPlace) {
  JsonData data;
  data.Set("b", 1);
  data.Set("a", "x");
  // Setting a key again replaces its value in place, so b stays first. The insert then moves a to
  // position 2, where it is set to true by number.
  data.Set("b", 3.0);
  data.Insert(1, "c", nullptr);
  data.Set(2, true);
  EXPECT_EQ(data.ToJson(), R"({"b":3.0,"c":null,"a":true})");
  EXPECT_THROW(data.Add("a", 1), Exception);

  data.RemoveAt(0);
  EXPECT_TRUE(data.Remove("c"));
  EXPECT_THAT(data.Keys(), testing::ElementsAre("a"));
  EXPECT_TRUE(data[0].GetBoolean());
  EXPECT_THROW(data["b"], Exception);
}

TEST(JsonData, AFreshValueBecomesWhatItIsFirstUsedAs) {
  JsonData data;
  // Counting does not decide the type, whereas the Add below turns the fresh value into a list for
  // good.
  EXPECT_EQ(FailureOf([&] { data.Count(); }), "The JsonData instance has to be initialized first");
  EXPECT_EQ(data.Add(5), 0);
  data.Insert(0, "x");
  // The insert at the front has moved 5 from index 0 to 1.
  EXPECT_EQ(data.IndexOf(5), 1);
  EXPECT_THROW(data[2], Exception);
  EXPECT_THROW(data[-1], Exception);
  EXPECT_EQ(FailureOf([&] { data.Set("a", 1); }), "Instance of JsonData is not a dictionary");
  EXPECT_EQ(FailureOf([] { JsonData::Object().Add(1); }), "Instance of JsonData is not a list");
}

TEST(JsonData, TheTextFollowsAChangeInANestedValue) {
  const JsonData parent = JsonMapper::ToObject(R"({"list":[1]})");
  // The text is made once before the change, so that one kept from this call would be noticed
  // below.
  EXPECT_EQ(parent.ToJson(), R"({"list":[1]})");
  // This copy shares the list inside parent, which is why adding to it changes the parent's text.
  JsonData list = parent["list"];
  list.Add(2);
  EXPECT_EQ(parent.ToJson(), R"({"list":[1,2]})");

  // The list now contains its own parent, and writing that out would never end, so it must throw.
  // Clearing the list undoes the loop.
  list.Add(parent);
  EXPECT_THROW(parent.ToJson(), JsonException);
  list.Clear();
}

TEST(JsonData, ConversionsNeverWiden) {
  const JsonData five = 5;
  EXPECT_EQ(static_cast<int>(five), 5);
  // Even int to a 64-bit integer is refused, though no digit would be lost.
  EXPECT_EQ(FailureOf([&] { return static_cast<std::int64_t>(five); }),
            "Instance of JsonData doesn't hold an long");
  EXPECT_EQ(FailureOf([&] { five.GetDouble(); }), "JsonData instance doesn't hold a double");
}

TEST(JsonData, TryGetParsesAMembersText) {
  const JsonData data = JsonMapper::ToObject(R"({"one":1,"text":"12","on":"TRUE","half":0.5})");
  // The type of the default decides how the member's text is parsed.
  EXPECT_EQ(data.TryGet("text", 0), 12);
  EXPECT_EQ(data.TryGet("half", ""), "0.5");
  EXPECT_EQ(data.TryGet("half", 0.0f), 0.5f);
  EXPECT_TRUE(data.TryGet("one", false));
  EXPECT_TRUE(data.TryGet("on", false));
  EXPECT_EQ(data.TryGet("absent", 7), 7);
  // The default stands in for an absent member only. A text that does not parse, such as 0.5 as an
  // int, throws.
  EXPECT_THROW(data.TryGet("half", 0), Exception);
  EXPECT_THROW(JsonData(1).TryGet("one", 0), Exception);
}

TEST(JsonData, ScalarsAreEqualByValueAndContainersByIdentity) {
  const JsonData object = JsonData::Object({{"a", 1}});
  EXPECT_TRUE(object.Equals(JsonData(object)));
  EXPECT_FALSE(object.Equals(JsonData::Object({{"a", 1}})));
  // Scalars must match in type as well as in value, so an int 7 is not a 64-bit 7. NaN equals
  // itself here, unlike with ==.
  EXPECT_TRUE(JsonData(7).Equals(7));
  EXPECT_FALSE(JsonData(7).Equals(std::int64_t{7}));
  EXPECT_TRUE(JsonData(std::nan("")).Equals(std::nan("")));
}

}  // namespace
}  // namespace dl
