/*
 * Checks how battle modes are grouped and their amounts written, then drives the real mode list.
 * The list tests load the unit's template, click its parts and let frames run, and read positions
 * and texts back from the scene. Changes to the player's data show only after `Refresh`.
 */
#include <gmock/gmock.h>

#include "engine/templates/template.h"
#include "lobby/lobby_fixture.h"
#include "lobby/modes/mode_rules.h"
#include "lobby/tab_unit.h"

namespace dl {
namespace {

using test::RunSeconds;
using testing::ElementsAre;

// Type 2 comes first because mode 1 has it, and mode 3 joins that group although type 1 came in
// between.
TEST(ModeRules, GroupsStandInTheOrderInWhichTheirTypesAppear) {
  const auto mode = [](int id) { return testing::Field(&BattleTypesRow::id, id); };
  EXPECT_THAT(
      GroupModes(
          {{.id = 1, .type = 2}, {.id = 2, .type = 1}, {.id = 3, .type = 2}, {.id = 4, .type = 3}}),
      ElementsAre(ElementsAre(mode(1), mode(3)), ElementsAre(mode(2)), ElementsAre(mode(4))));
}

TEST(ModeRules, LargeAmountsAreWrittenInThousands) {
  const struct {
    int amount;
    const char* cost;
    const char* bonus;
  } cases[] = {{999, "999", "999"},    {1000, "1k", "1000"}, {1049, "1k", "1k"},
               {1050, "1.1k", "1.1k"}, {9950, "10k", "10k"}, {12345, "12.3k", "12.3k"}};
  for (const auto& [amount, cost, bonus] : cases) {
    EXPECT_EQ(EntryCostText(amount), cost);
    EXPECT_EQ(CouponBonusText(amount), bonus);
  }
}

class ModeList : public test::LobbyFixture {
 protected:
  ModeList() {
    info.Role().cvip = 1;
    // A role created now is on its first carnival day, so the welcome task is open.
    info.Role().time = ServerTime::Tickets();
    root = Template::Load("Unit/GameCollectionUnit").Instantiate();
    Refresh();
  }

  void Refresh() const { root->Require<TabUnit>().RefreshUnit(); }
  float Y(const std::string& pathEnd) const { return Part(pathEnd).LocalPosition().y; }
};

TEST_F(ModeList, CollapsingAGroupClosesTheGapAndExpandingItRestoresAll) {
  const auto layout = [this] {
    return std::vector{Y("1/root/4"), Y("scroll/root/2"), Part("scroll/root").Size().y};
  };
  EXPECT_THAT(layout(), ElementsAre(-420, -612, 944));

  Click("1/btnOpen");
  RunSeconds(1.1);
  // The closed group gives up 420: the next group rises from -420 to 0, the one below from -612 to
  // -192, and the content shrinks from 944 to 524.
  EXPECT_THAT(layout(), ElementsAre(0, -192, 524));
  // The layout has settled, yet input stays blocked a little longer, so the test looks both before
  // and after the release.
  EXPECT_TRUE(UIEngine::Stuff().IsInputBlocked());
  RunSeconds(0.2);
  EXPECT_FALSE(UIEngine::Stuff().IsInputBlocked());

  // A refresh must not open the collapsed group again.
  Refresh();
  EXPECT_THAT(layout(), ElementsAre(0, -192, 524));
  Click("1/btnOpen");
  RunSeconds(1.3);
  EXPECT_THAT(layout(), ElementsAre(-420, -612, 944));
}

TEST_F(ModeList, RefreshFollowsTheMultiplierAndTheCarnival) {
  const std::string bonus = "2/root/6/HorizontalLayout/bonusCouponObj/textBonusCoupon";
  EXPECT_EQ(TextOf(bonus), "350");
  EXPECT_TRUE(Part("hd").ActiveSelf()) << "the welcome task";

  info.Role().cvip = 3;
  info.actRecordManager.Init({{"carnival", {.id = "carnival", .val = {{"1101", 1}}}}});
  Refresh();
  // 350 times 3 is 1050, which is written as 1.1k.
  EXPECT_EQ(TextOf(bonus), "1.1k");
  EXPECT_FALSE(Part("hd").ActiveSelf());
}

}  // namespace
}  // namespace dl
