/// Checks the tables and the language files that ship with the game against each other.

#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "data/localization/byte_reader.h"
#include "data/localization/localization.h"
#include "data/tables/row_fields.h"
#include "data/tables/static_data.h"
#include "engine/resources.h"

namespace dl {
namespace {

constexpr std::size_t kLanguageCount = 2;

// A missing language file ends the test here, as value() throws when there is no text.
std::unordered_map<std::string, std::string> TextsOf(const std::string& language) {
  return ByteReader(Resources::LoadText("Localization/" + language).value()).ReadDictionary();
}

// Resources are listed by their path without an extension, so the folder and the sprite's name
// make up the whole entry.
void ExpectSprite(const std::string& atlas, const std::string& sprite) {
  if (sprite.empty()) return;  // The row shows a downloaded picture instead.
  const std::string folder = "UIAtlas/" + atlas;
  EXPECT_THAT(Resources::List(folder), testing::Contains(folder + "/" + sprite));
}

/// What holds for a value wherever in a row it stands.
void CheckValue(ValueRef value) {
  // Walks a row by its type information, so new row types need no code here. Item counts and
  // localized texts are checked as a whole; lists and other records are entered element by element
  // and field by field, down to values that have no fields.
  const TypeInfo* type = value.type;
  if (type == &TypeOf<ItemCount>() || type == &TypeOf<ValuedItemCount>()) {
    const int id = FieldOf(value, *type->FindField("id")).As<int>();
    EXPECT_TRUE(StaticData::Stuff().ItemTable().ContainsKey(id)) << "no item " << id;
  } else if (type == &TypeOf<LocalizedTexts>()) {
    // Comes ahead of the general list branch, because the number of texts must match the number of
    // languages.
    EXPECT_THAT(value.As<LocalizedTexts>(), testing::SizeIs(kLanguageCount));
  } else if (type->kind == TypeKind::List) {
    for (std::size_t index = 0; index < type->list.size(value.address); ++index) {
      CheckValue(ElementOf(value, index));
    }
  } else {
    for (const FieldInfo& field : type->fields) CheckValue(FieldOf(value, field));
  }
}

template <class Row>
void CheckTable(const Table<Row>& table) {
  for (const std::string& key : table.Keys()) {
    // The check deep inside a row knows only the value, so the trace adds the table and key to its
    // message.
    SCOPED_TRACE(table.Name() + " " + key);
    CheckValue(ValueRef::To(table[key]));
  }
}

template <class T>
void CheckTable(const KeyValueTable<T>& table) {
  // Tables of single values have no rows to walk, so it is enough that they are not empty.
  EXPECT_GT(table.Count(), 0);
}

TEST(Content, EveryTableLoadsAndNamesOnlyItemsThatExist) {
// Expands to one CheckTable call for each table in the list, and overloading picks the right kind.
// A table added to DL_STATIC_TABLES is therefore checked without a change here.
#define CHECK_TABLE(name, Property, Type) CheckTable(StaticData::Stuff().Property());
  DL_STATIC_TABLES(CHECK_TABLE)
#undef CHECK_TABLE
}

TEST(Content, EverySpriteThatARowNamesExists) {
  StaticData& data = StaticData::Stuff();
  // An item names its own atlas, while the rows of the tables below rely on a fixed one.
  for (const auto& row : data.ItemTable().RowList()) ExpectSprite(row.atlas, row.icon);
  for (const auto& row : data.AllianceTable().RowList()) ExpectSprite("UnionIconAtlase", row.logo);
  for (const auto& row : data.HeadPortraitTable().RowList()) {
    ExpectSprite("HeadIconAtlase", row.logo);
  }
  for (const auto& row : data.BattleColorTable().RowList()) ExpectSprite("BattleAtlas", row.piece);
  for (const auto& row : data.ExchangeItemsTable().RowList()) {
    ExpectSprite("ShopIconAtlase", row.localIcon);
  }
  for (const auto& row : data.TreasureTable().RowList()) {
    ExpectSprite("ShopIconAtlase", row.localIcon);
  }
}

TEST(Content, EveryTextKeyThatARowNamesExists) {
  StaticData& data = StaticData::Stuff();
  // English is enough, since another test holds Hindi to the same keys.
  const auto texts = TextsOf(Localization::kEnglish);
  const auto expectText = [&](const std::string& key) {
    // A key may be left out, stand in the language file or stand in the message table.
    EXPECT_TRUE(key.empty() || texts.contains(key) || data.MsgListTable().ContainsKey(key)) << key;
  };
  for (const auto& row : data.GuideStepTable().RowList()) expectText(row.desc);
  for (const auto& row : data.BattleTypesTable().RowList()) expectText(row.name);
  for (const auto& row : data.BattleTypesNameTable().RowList()) expectText(row.name);
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
  std::set<std::string> placeholders;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    // Keeps the opening brace but not the closing one: '{0} of {1}' gives '{0' and '{1'. As a set,
    // it allows a translation to change the order or repeat an argument. Without a closing brace,
    // the rest of the text is taken.
    placeholders.insert(text.substr(at, text.find('}', at) - at));
  }
  return placeholders;
}

TEST(Content, BothLanguagesHaveEveryTextWithTheSameArguments) {
  const auto english = TextsOf(Localization::kEnglish);
  const auto hindi = TextsOf(Localization::kHindi);
  // This loop finds keys that only Hindi has; the next one finds those that only English has and
  // compares the arguments.
  for (const auto& [key, text] : hindi) EXPECT_TRUE(english.contains(key)) << "no English: " << key;
  for (const auto& [key, text] : english) {
    // Must stop the test, because at() on the next line would throw for a missing key.
    ASSERT_TRUE(hindi.contains(key)) << "no Hindi: " << key;
    EXPECT_EQ(PlaceholdersOf(hindi.at(key)), PlaceholdersOf(text)) << key;
  }
}

TEST(Content, NoLanguageGivesAKeyTwice) {
  for (const char* const language : {Localization::kEnglish, Localization::kHindi}) {
    std::set<std::string> keys;
    // Reads the raw lines and not the dictionary, where a key can stand only once and a repeat
    // would no longer show.
    std::istringstream lines(Resources::LoadText(std::string("Localization/") + language).value());
    for (std::string line; std::getline(lines, line);) {
      // The first ' = ' ends the key, so 'a = b = c' has the key 'a'. Comments and lines without
      // the sign carry no text.
      const std::size_t equals = line.find(" = ");
      if (line.starts_with("//") || equals == std::string::npos) continue;
      // insert reports false in second when the key was there already.
      EXPECT_TRUE(keys.insert(line.substr(0, equals)).second) << language << ": " << line;
    }
  }
}

}  // namespace
}  // namespace dl
