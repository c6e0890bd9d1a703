/*
 * Checks what happens to the static tables when a downloaded file takes over from the built-in
 * ones. StaticData is a shared object, and SetNetworkZolStaticDataString replaces its whole source
 * at once.
 */
#include "data/tables/static_data.h"

#include <gtest/gtest.h>

#include "engine/resources.h"
#include "support/failure.h"

namespace dl {
namespace {

TEST(StaticData, ADownloadedFileReplacesEveryTableWhileHeldRowsLiveOn) {
  Resources::Provide("StaticData/item.txt", "1`{'icon':'built in'}");
  StaticData& data = StaticData::Stuff();
  // Held across two replacements and read at the end: old rows must outlive their table's
  // replacement.
  const ItemRow& held = data.ItemTable()[1];

  // The wide bar separates sections and the wide accent separates a name from its table. A third
  // part is ignored, a section without a name is skipped, and the later of two item sections wins.
  data.SetNetworkZolStaticDataString(
      "item｀1`{'icon':'replaced'}｜level｀1`{'exp':5}｀ignored｜no "
      "name｜item｀1`{'icon':'first'}");
  EXPECT_EQ(data.ItemTable()[1].icon, "first");
  EXPECT_EQ(data.LevelTable()[1].exp, 5);
  EXPECT_EQ(&data.LevelTable(), &data.LevelTable());

  data.SetNetworkZolStaticDataString("item｀1`{'icon':'second'}");
  EXPECT_EQ(data.ItemTable()[1].icon, "second");
  EXPECT_EQ(held.icon, "built in");
}

TEST(StaticData, ATableThatTheDownloadedFileLacksHasNoFallback) {
  // Five characters, though seven bytes: too short to count as a section.
  StaticData::Stuff().SetNetworkZolStaticDataString("item｀");
  EXPECT_EQ(test::FailureOf([] { StaticData::Stuff().ItemTable(); }),
            "StaticData in network mod, but table json of 'item' not found");
}

}  // namespace
}  // namespace dl
