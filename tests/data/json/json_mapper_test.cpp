/*
 * Checks how JSON text becomes described C++ records and how these are written back. Most cases go
 * through ReadInto, which reads one value into a Player field and prints that field again, so a
 * single expected string covers both directions. The other tests call JsonMapper directly for
 * failures, defaults, base classes, properties, rarer scalars and cycles. Much of the JSON uses
 * single quotes, which the reader accepts and which spares escaping.
 */
#include "data/json/json_mapper.h"

#include <gmock/gmock.h>

#include "data/sample_records.h"
#include "foundation/time/date_time.h"
#include "support/failure.h"

namespace dl::test {
namespace {

using testing::ElementsAre;

struct Envelope {
  // Optional, so that a reply without the field can be told from one whose text is empty.
  std::optional<std::string> err;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (err))

template <class T>
struct Reply : Envelope {
  T ret{};
  BOOST_DESCRIBE_CLASS(Reply, (Envelope), (ret), (), ())
};

struct Portrait {
  // An empty field reads as "1" through the property, while the field itself is still written as
  // it is.
  std::string Icon() const { return icon.empty() ? "1" : icon; }
  void SetIcon(std::string value) { icon = std::move(value); }
  int Size() const { return static_cast<int>(icon.size()); }

  static constexpr auto JsonProperties() {
    // Size is given no setter, so it is written out but a value for it in the input has nowhere to
    // go.
    return std::array{JsonProperty<&Portrait::Icon, &Portrait::SetIcon>("Icon"),
                      JsonProperty<&Portrait::Size>("Size")};
  }

  std::string icon;
};
BOOST_DESCRIBE_STRUCT(Portrait, (), (icon))

struct Chain {
  std::shared_ptr<Chain> next;
};
BOOST_DESCRIBE_STRUCT(Chain, (), (next))

/// What a field of `Player` holds after reading `value` into it, as JSON.
std::string ReadInto(const std::string& field, const std::string& value) {
  // The 'union' entry comes after the tested value on purpose: a reader that consumes too little
  // or too much of a skipped value would not find the 3. The name in the text is 'union', a C++
  // keyword, so the member is called union_.
  const auto player = JsonMapper::ToObject<Player>("{'" + field + "':" + value + ",'union':3}");
  EXPECT_EQ(player.union_, 3) << "the reader lost its place in " << value;
  // The whole record is written and parsed again as untyped data, because that allows a field to
  // be picked by a name known only at run time.
  JsonData written = JsonMapper::ToObject(JsonMapper::ToJson(player));
  return JsonMapper::ToJson(written[field]);
}

TEST(JsonMapper, ReadsAValueOfTheWrongKindLeniently) {
  // Each row holds a field, the value read into it and the JSON expected back. A value of the
  // wrong kind leaves the type's zero, not the field's default: 'x' turns lv into 0 although it
  // starts at 1. Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. In the
  // untyped power a repeated key keeps its first place and takes its last value.
  const std::array<const char*, 3> cases[] = {
      {"lv", "'12'", "12"},
      {"lv", "'x'", "0"},
      {"lv", "12.5", "12"},
      {"lv", "13.5", "14"},
      {"lv", "true", "1"},
      {"lv", "null", "0"},
      {"lv", "[1,[2]]", "0"},
      {"lv", "{'lv':5}", "0"},
      {"time", "2147483648", "2147483648"},
      {"time", "'2147483648'", "2147483648"},
      {"luck", "'0.5'", "0.5"},
      {"rate", "3", "3.0"},
      {"rate", "true", "1.0"},
      {"online", "1", "false"},
      {"online", "true", "true"},
      {"name", "12", R"("")"},
      {"name", "[1,2]", R"("")"},
      {"mood", "1", "0"},
      {"ws", "null", "[]"},
      {"ws", "[1,null,'3']", "[1,0,3]"},
      {"prize", "[{'id':1}]", "null"},
      {"prize", "{'unknown':{'a':[1,{'id':2}]},'id':3}", R"({"id":3,"num":1})"},
      {"boxes", "[null,{'num':2}]", R"([null,{"id":0,"num":2}])"},
      {"votes", "{'b':1,'a':2}", R"({"b":1,"a":2})"},
      {"ranks", "{'2':4}", R"({"2":4})"},
      {"power", "{'k':1,'a':[[1],[],null],'k':2}", R"({"k":2,"a":[[1],[],null]})"},
  };
  for (const auto& [field, value, expected] : cases) {
    EXPECT_EQ(ReadInto(field, value), expected) << field << ": " << value;
  }
}

TEST(JsonMapper, FailsWhereNoValueWouldBeRight) {
  // 2147483648 is one more than a 32-bit int can hold, and 1e19 is beyond the 64-bit limit of
  // about 9.2e18. A repeated key is an error in votes, unlike in untyped data. The last two texts
  // have a brace too few and a brace too many.
  for (const char* text : {"{'lv':2147483648}", "{'lv':3e9}", "{'time':1e19}", "{'rate':'x'}",
                           "{'votes':{'k':1,'k':2}}", "{'lv':1", "{'lv':1}}"}) {
    EXPECT_THROW(JsonMapper::ToObject<Player>(text), Exception) << text;
  }
  // Nesting this deep has to end in an exception; a reader that recursed without a limit could
  // exhaust the stack first.
  EXPECT_THROW(JsonMapper::ToObject(std::string(100'000, '[')), JsonException);
}

TEST(JsonMapper, KeepsTheDefaultsOfFieldsThatTheTextLacks) {
  // Names are matched by case, so "LV" is an unknown field and lv keeps its 1.
  const auto player = JsonMapper::ToObject<Player>(R"({"LV":9})");
  EXPECT_EQ(player.lv, 1);
  EXPECT_THAT(player.ws, ElementsAre(7, 8, 9));
  EXPECT_FALSE(JsonMapper::ToObject<std::optional<Player>>(""));
  EXPECT_TRUE(JsonMapper::ToObject("null").IsNone());
}

TEST(JsonMapper, ReadsTheFieldsOfABaseAndTellsAbsentTextFromEmpty) {
  const auto reply = JsonMapper::ToObject<Reply<std::vector<float>>>("{'ret':[1,2.5],'err':null}");
  EXPECT_THAT(reply.ret, ElementsAre(1.0f, 2.5f));
  // An optional without a value never equals "", so this passes only if null produced a present
  // but empty string. A missing field or an array leaves it without a value.
  EXPECT_EQ(reply.err, "");
  EXPECT_EQ(JsonMapper::ToObject<Reply<int>>("{'ret':1}").err, std::nullopt);
  EXPECT_EQ(JsonMapper::ToObject<Reply<int>>("{'err':[]}").err, std::nullopt);
}

TEST(JsonMapper, ReadsPropertiesAndWritesThemBeforeFields) {
  // The array given for Size has to be skipped whole for Icon to be read after it. The written
  // Size is 2, the length of "42".
  const auto portrait = JsonMapper::ToObject<Portrait>("{'Size':[9],'Icon':'42'}");
  EXPECT_EQ(JsonMapper::ToJson(portrait), R"({"Icon":"42","Size":2,"icon":"42"})");
}

TEST(JsonMapper, WritesTheRarerScalars) {
  EXPECT_EQ(JsonMapper::ToJson(Mood::Eager), "1");
  EXPECT_EQ(JsonMapper::ToJson(std::int8_t{-3}), "-3");
  EXPECT_EQ(JsonMapper::ToJson(~std::uint64_t{0}), "18446744073709551615");
  EXPECT_EQ(JsonMapper::ToJson('x'), R"("x")");
  EXPECT_EQ(JsonMapper::ToJson(DateTime(2025, 1, 6)), R"("01/06/2025 00:00:00")");
}

TEST(JsonMapper, RefusesToWriteARecordThatContainsItself) {
  const auto chain = std::make_shared<Chain>();
  // The record now owns itself, so a writer without a depth limit would never finish.
  chain->next = chain;
  EXPECT_EQ(FailureOf([&] { JsonMapper::ToJson(*chain); }),
            "Max allowed object depth reached while trying to export from type Chain");
  // Breaks the cycle; otherwise the shared count could not fall to zero and the record would leak.
  chain->next.reset();
}

}  // namespace
}  // namespace dl::test
