/*
 * Checks where a text comes from and what a change of language does to it. The fixture provides
 * two languages, each with a file, and a MsgList table shared by both. A lookup asks the table
 * first, then the file of the current language, and in the end returns the key itself.
 */
#include "data/localization/localization.h"

#include <gtest/gtest.h>

#include "data/localization/sample_languages.h"
#include "data/tables/static_data.h"
#include "platform/preferences.h"
#include "support/log_watch.h"

namespace dl {
namespace {

class LocalizationTest : public testing::Test {
 protected:
  LocalizationTest() { test::ProvideSampleLanguages(); }
};

TEST_F(LocalizationTest, AsksTheTableThenTheFileThenShowsTheKey) {
  EXPECT_EQ(Localization::Get("both"), "Table");
  EXPECT_EQ(Localization::Get("play"), "Play");
  EXPECT_EQ(Localization::Get("unknown"), "unknown");
  EXPECT_EQ(Localization::Get(""), "");
}

TEST_F(LocalizationTest, StartsInTheSavedLanguage) {
  Preferences::SetString("Language", "KX_ID");
  EXPECT_EQ(Localization::Pick({"first", "second"}), "second");
  // With fewer texts than languages, the first one is used.
  EXPECT_EQ(Localization::Pick({"only"}), "only");
  EXPECT_EQ(Localization::Get("both"), "तालिका");
  // The file has "short = File", but the table's row for this key has no second text. That row
  // still hides the file, so the key is shown.
  EXPECT_EQ(Localization::Get("short"), "short");
}

TEST_F(LocalizationTest, ASwitchIsSavedAndAnnouncedOnceWithTheNewTextsInPlace) {
  std::vector<std::string> heard;
  // The listener looks up a text while it is being called, so this also shows that the new texts
  // are loaded before the announcement. A second announcement would add a second entry.
  LocalizationManager::OnLocalize().Add([&] { heard.push_back(Localization::Get("play")); });
  Localization::SwitchLanguage("KX_ID");
  EXPECT_EQ(heard, std::vector<std::string>{"खेलें"});
  EXPECT_EQ(Preferences::GetString("Language"), "KX_ID");
}

TEST_F(LocalizationTest, AnUnknownLanguageKeepsThePreviousTexts) {
  Localization::SwitchLanguage("KX_ID");
  // No file exists for this language: its name is taken over, but the texts stay those of the one
  // before.
  Localization::SwitchLanguage("fr");
  EXPECT_EQ(Localization::mLanguage(), "fr");
  EXPECT_EQ(Localization::Get("play"), "खेलें");
  EXPECT_EQ(Localization::Get("both"), "तालिका");
}

TEST_F(LocalizationTest, DownloadedTablesWithoutTextsLeaveThoseOfTheFile) {
  // The escape takes exactly four hex digits, so the 1 after it is already the key of the row.
  StaticData::Stuff().SetNetworkZolStaticDataString("level\uFF401`{}");
  EXPECT_EQ(Localization::Get("play"), "Play");
  EXPECT_EQ(Localization::Get("unknown"), "unknown");
  // Two lookups ran without the table, yet the complaint comes once.
  EXPECT_EQ(test::TakeComplaints("'MsgList' not found"), 1);
}

TEST_F(LocalizationTest, FormatFillsInNumberedArguments) {
  // Numbers choose arguments from zero: in "{1} of {0}" the 10 fills {0} and the "7" fills {1}.
  EXPECT_EQ(Localization::Format("score", 10, "7"), "7 of 10");
  EXPECT_THROW(Localization::Format("score", 10), Exception);
}

}  // namespace
}  // namespace dl
