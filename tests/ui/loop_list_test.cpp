/*
 * Exercises a scrolling list that shows many entries with few cells. The fixture builds a
 * ScrollRect around the list from XML, moves the content directly and runs a frame, after which
 * the live cells are compared with the entries that should be there. Entries are mostly numbers
 * equal to their own index, so a cell's item tells which place in the data it stands for.
 */
#include <numeric>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/templates/register.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "support/frames.h"
#include "ui/components.h"
#include "ui/list/ui_loop_list.h"

namespace dl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts every Show of every NumberCell, so a test resets it just before the step it measures.
int bindings = 0;

class NumberCell : public UILoopItemOf<int> {
 public:
  bool selected = false;

  void SetSelected(bool value) override { selected = value; }

 protected:
  void Show(const int&) override { ++bindings; }

  DL_COMPONENT(NumberCell, UILoopItem)
};

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

/// Cells of 100 by 100.
class LoopList : public testing::Test {
 protected:
  // NumberCell must be registered before Build parses XML that names it.
  LoopList() {
    RegisterUiComponents();
    RegisterComponents<NumberCell>();
  }

  void Build(const char* size, const char* settings) {
    const std::string xml = fmt::format(R"(
      <ScrollRect size="{}">
        <UILoopList name="content" m_Cell="cell" emptyHint="hint" {}>
          <Button name="cell" size="100 100"><Component class="NumberCell"/></Button>
        </UILoopList>
        <Node name="hint"/>
      </ScrollRect>)",
                                        size, settings);
    area = Template::Parse(xml, "List").Instantiate();
    list = area->Find("content")->Require<UILoopList>();
  }

  // Moves the content itself: positive y scrolls a vertical list forward, negative x a horizontal
  // one. The frame afterwards lets the list rebind its cells.
  void ScrollTo(Vec2 position) const {
    list->Object().SetAnchoredPosition(position);
    test::RunFrames();
  }

  // Hidden cells are skipped, since they may still hold an old item. The result keeps the order of
  // Cells(), and callers compare it with ascending lists, so cells must stay in entry order.
  template <class Predicate>
  std::vector<int> ShownWhere(Predicate matches) const {
    std::vector<int> numbers;
    for (const Ref<UILoopItem> cell : list->Cells()) {
      const auto& number = dynamic_cast<const NumberCell&>(*cell);
      if (cell->IsShown() && matches(number)) numbers.push_back(number.Item());
    }
    return numbers;
  }
  // Cells kept ready outside the area do not count; a cell must overlap it.
  std::vector<int> InView() const {
    return ShownWhere([this](const NumberCell& cell) {
      return !cell.Object().WorldRect().Intersection(area->WorldRect()).IsEmpty();
    });
  }
  std::vector<int> Selected() const {
    return ShownWhere([](const NumberCell& cell) { return cell.selected; });
  }
  // The index counts live cells, so it equals the entry index only while the list is at its start.
  void Click(int liveIndex) const { list->Cells()[liveIndex]->Object().Require<Button>().Click(); }

  Ref<SceneObject> area;
  Ref<UILoopList> list;
};

TEST_F(LoopList, RecyclesALineOnceItIsTwoLinesOutOfView) {
  Build("200 500", "direction='Vertical' m_Page='5 2' m_BufferNo='2'");
  list->Data(Numbers(1000));
  EXPECT_EQ(list->Object().Size(), Vec2(200, 50'000));
  const Ref<UILoopItem> first = list->Cells()[0];

  for (const auto& [scrolled, shows] : {std::pair{200, 0}, {201, 14}, {200, 14}, {199, 0}}) {
    ScrollTo({0, static_cast<float>(scrolled)});
    EXPECT_EQ(first->itemIndex, shows) << scrolled;
  }

  bindings = 0;
  list->SetIndexToBottom(400);
  test::RunFrames();
  // A jump to a distant entry binds each of the 14 cells once and creates none; the lines passed
  // over cost nothing.
  EXPECT_EQ(bindings, 14);
  EXPECT_EQ(list->Object().ChildCount(), 14 + 1);
}

TEST_F(LoopList, LeavesNoGapAtAnyPositionSizeOrLength) {
  const struct {
    const char* settings;
    bool vertical;
    int perLine;
    int padding;
  } layouts[] = {{"direction='Vertical'", true, 1, 0},
                 {"direction='Vertical' m_Page='4 3' topPadding='250'", true, 3, 250},
                 {"direction='Horizontal' m_Page='2 3' topPadding='30'", false, 2, 0}};
  for (const auto& [settings, vertical, perLine, padding] : layouts) {
    Build("330 330", settings);
    for (const int count : {1, 7, 13, 100}) {
      // The previous count left the area at 860, so it is made small again before the new data
      // arrives.
      area->SetSize({330, 330});
      list->Data(Numbers(count));
      for (const int side : {330, 860}) {
        area->SetSize(Vec2{1, 1} * static_cast<float>(side));
        const Vec2 content = list->Object().Size();
        // The furthest scroll position, held at 0 when the content is shorter than the area.
        const int end = std::max(static_cast<int>(vertical ? content.y : content.x) - side, 0);
        for (const int percent : {0, 3, 9, 50, 100, 97, 60, 58, 0}) {
          const int at = end * percent / 100;
          ScrollTo((vertical ? Vec2{0, 1} : Vec2{-1, 0}) * static_cast<float>(at));
          std::vector<int> expected = Numbers(count);
          std::erase_if(expected, [&, perLine = perLine, padding = padding](int i) {
            const int start = padding + i / perLine * 100;
            return start + 100 <= at || start >= at + side;
          });
          ASSERT_EQ(InView(), expected) << settings << " " << count << " at " << at;
        }
      }
    }
  }
}

TEST_F(LoopList, TheSelectionFollowsItsEntryFromCellToCell) {
  Build("100 300", "direction='Vertical'");
  list->Data(Numbers(100));
  std::vector<int> clicked;
  list->onSelectedEvent = [&](UILoopItem& cell) { clicked.push_back(cell.GetData().As<int>()); };

  Click(1);
  Click(1);
  ScrollTo({0, 2000});
  // Entry 1 is still the selected one but has no live cell, and the cell that showed it must not
  // stay marked.
  EXPECT_THAT(Selected(), IsEmpty());
  list->SetSelectedIndex(21);
  // Valid indices end at 99, so 100 is ignored and 21 stays selected.
  list->SetSelectedIndex(100);
  EXPECT_THAT(Selected(), ElementsAre(21));
  list->SetSelectedIndex(3);
  ScrollTo({});
  EXPECT_THAT(Selected(), ElementsAre(3));
  Click(0);
  EXPECT_THAT(Selected(), ElementsAre(0));
  // Only clicks raise the event, also on an entry already selected; SetSelectedIndex does not.
  EXPECT_THAT(clicked, ElementsAre(1, 1, 0));

  list->Data(std::vector{7, 7, 7});
  EXPECT_FALSE(list->GetSelectedData());
  Click(2);
  // All three entries hold 7, yet one cell is marked, so the selection goes by index and not by
  // value.
  EXPECT_EQ(Selected().size(), 1);
  EXPECT_THROW(list->GetSelectedData().As<float>(), Exception);
}

TEST_F(LoopList, SaysThatItIsEmptyOnlyOnceItIsKnownToBe) {
  Build("100 300", "direction='Vertical'");
  const SceneObject& hint = *area->Find("hint");
  EXPECT_FALSE(hint.ActiveSelf());
  list->Data(Numbers(50));
  ScrollTo({0, 900});
  list->Data({});
  EXPECT_TRUE(hint.ActiveSelf());
  EXPECT_THAT(InView(), IsEmpty());
  // The list was scrolled to 900 before it was emptied. Two entries must be in view at once,
  // without a frame in between.
  list->Data(Numbers(2));
  EXPECT_FALSE(hint.ActiveSelf());
  EXPECT_THAT(InView(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace dl
