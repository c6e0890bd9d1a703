/*
 * Checks two scrolling helpers by comparing cell contents and content sizes with calculated
 * values. Both need a frame after a change before their results can be read.
 */
#include <map>
#include <numeric>

#include "engine/templates/template.h"
#include "ui/list/virtual_grid_scroll_view.h"
#include "ui_fixture.h"

namespace dl {
namespace {

using ScrollHelpers = test::UiFixture;
using testing::ElementsAre;

TEST_F(ScrollHelpers, TheVirtualGridHasCellsForTheRowsInViewOnly) {
  auto& grid = Template::Parse(R"(
    <VirtualGridScrollView view="." size="250 150" offsetY="10" extraY="5">
      <Node name="content" anchor="fill-top"><Node name="sample" size="100"/></Node>
    </VirtualGridScrollView>)",
                               "Grid")
                   .Instantiate()
                   .Require<VirtualGridScrollView>();
  std::map<const SceneObject*, int> items;
  grid.onSetControl = [&](SceneObject& cell, const ListEntry& item) {
    // Keyed by cell, so a reused cell overwrites its old item and the map's size gives the number
    // of cells ever used.
    items[&cell] = item.As<int>();
  };
  const auto shownAt = [&](std::optional<float> scrolled) {
    // Without a value the position stays where ChangeData put it.
    if (scrolled) Part("content").SetAnchoredPosition({0, *scrolled});
    test::RunFrames();
    std::vector<int> shown;
    for (const auto& [cell, item] : items) {
      if (cell->ActiveSelf()) shown.push_back(item);
    }
    // The map is ordered by address, which says nothing about the order of items.
    std::ranges::sort(shown);
    return shown;
  };
  std::vector<int> numbers(99);
  std::iota(numbers.begin(), numbers.end(), 0);

  grid.ChangeData(numbers, VirtaulGridScrollViewOption::MoveToTail);
  // Two cells fit in 250, so 99 items need 50 rows: 10 + 50 * 100 + 5 = 5015. The last row's
  // centre lies at 10 + 4900 + 50 = 4960.
  EXPECT_EQ(Part("content").Size().y, 5015);
  EXPECT_EQ(Part("tail").AnchoredPosition(), Vec2(50, -4960));
  EXPECT_THAT(shownAt({}), ElementsAre(96, 97, 98));
  // The view spans 130 to 280 and touches rows 1 and 2. At 90 it also touches row 0, which ends at
  // 110, so six cells are needed.
  EXPECT_THAT(shownAt(130), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(shownAt(90), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(items.size(), 6);

  grid.ChangeData({}, VirtaulGridScrollViewOption::MoveToHead);
  EXPECT_THAT(shownAt({}), testing::IsEmpty());
}

TEST_F(ScrollHelpers, TheContentToolGrowsOnceTheChildrenNeedMoreRoom) {
  // Seven cells with spacing need 7 * 60 = 420 in height or 7 * 110 = 770 in width. In both
  // directions, a width of 250 holds two columns, so four rows need 240.
  for (const auto& [type, grown] : {std::pair{"Vertical", Vec2{500, 420}},
                                    {"Horizontal", {770, 500}},
                                    {"HorizontalAndVertical", {250, 240}}}) {
    const std::string xml = std::string(R"(<Node size="500"><ScrollViewContentTool m_barType=")") +
                            type + R"(" m_ContentWidth="250" m_ContentHeight="100"
                            m_cellSize="100 50" m_Spacing="10"/></Node>)";
    SceneObject& content = Template::Parse(xml, "Area").Instantiate().Child(0);
    for (int i = 0; i < 7; ++i) SceneObject::Create("child", &content);
    test::RunFrames();
    EXPECT_EQ(content.Size(), grown) << type;
  }
}

}  // namespace
}  // namespace dl
