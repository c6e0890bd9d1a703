/*
 * Parses small XML templates and checks the components that come out: which parts and handlers
 * they are bound to, what a copied subtree still points at, and how a faulty template is reported.
 * The fixture registers the component types first, then provides a theme and a unit template under
 * resource names, because parsing looks up all three. MakeShelf builds a page that includes the
 * unit twice, and the tests read the bound members or ring bells to see whose handler ran.
 */
#include "engine/templates/template.h"

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/templates/register.h"

namespace dl::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Bell : Component {
  UiEvent<> onRing;
  DL_COMPONENT(Bell, Component, onRing)
};

struct Cell : Component {
  void Pick(int number) { picked = number; }

  Ref<SceneObject> icon;
  Color tint;
  int picked = 0;
  DL_COMPONENT(Cell, Component, icon, tint, Pick)
};

// Shares the handler Pick and the part name icon with Cell, so that a wrong choice between the two
// shows. Close exists here alone, so a bell inside a cell has to look past the cell to reach it.
struct Shelf : Component {
  void Pick(int number) { picked = number; }
  void Close() { picked = -1; }

  Ref<SceneObject> icon;
  OptionalRef<Bell> alarm;
  std::vector<Ref<Cell>> cells;
  int picked = 0;
  DL_COMPONENT(Shelf, Component, icon, alarm, cells, Pick, Close)
};

class Templates : public testing::Test {
 protected:
  Templates() {
    RegisterComponents<Bell, Cell, Shelf>();
    // The style loop names itself on the third line of this text, and the nesting fault is
    // expected at Theme.xml:3. A line added above it would break that case.
    Resources::Provide("Theme.xml", R"(<Theme>
      <Color name="red" value="#FF0000"/>
      <Style name="loop" style="loop"/>
      <Style name="cell" size="80 40" tint="red/50"><Node name="icon"/></Style>
    </Theme>)");
    Resources::Provide("Unit/Cell.xml", R"xml(<Cell style="cell">
      <Bell name="pick" onRing="Pick(7)"/>
      <Bell name="close" onRing="Close"/>
    </Cell>)xml");
  }

  static Shelf& MakeShelf() {
    return Template::Parse(R"(<Node class="Shelf">
      <Include template="Unit/Cell" name="cells2" size="90 40"/>
      <Include template="Unit/Cell" name="cells1"/>
      <Node name="far"><Node name="down"><Node name="icon"/></Node></Node>
    </Node>)",
                           "Pages/Shop")
        .Instantiate()
        .Require<Shelf>();
  }
};

TEST_F(Templates, BindsPartsAndHandlersToTheNearestComponentThatWantsThem) {
  Shelf& shelf = MakeShelf();
  // Both cells come earlier in the template and hold an icon too, yet the shelf takes the one
  // outside them, two nodes down.
  EXPECT_EQ(shelf.icon->Path(), "Shop/far/down/icon");
  EXPECT_FALSE(shelf.alarm);
  ASSERT_EQ(shelf.cells.size(), 2U);
  // cells2 is included first but is element 1, so the list does not follow the order of the
  // template.
  Cell& cell = *shelf.cells[1];
  EXPECT_EQ(cell.icon->Path(), "Shop/cells2/icon");
  // The style's "red/50" is the theme's red at 50 percent alpha.
  EXPECT_EQ(cell.tint, (Color{1, 0, 0, 0.5F}));
  // The size on the Include wins over the 80 by 40 of the cell style.
  EXPECT_EQ(cell.Object().Size(), (Vec2{90, 40}));

  cell.Object().Find("pick")->Require<Bell>().onRing();
  cell.Object().Find("close")->Require<Bell>().onRing();
  EXPECT_EQ(cell.picked, 7);
  EXPECT_EQ(shelf.picked, -1);
}

TEST_F(Templates, ACopyPointsIntoItselfAndOutToWhatTheOriginalDid) {
  Shelf& shelf = MakeShelf();
  Cell& original = *shelf.cells[0];
  // Changed after the template was built, so a clear tint on the copy proves that live values are
  // copied and the template is not read again.
  original.tint = kClear;
  SceneObject& copy = Instantiate(original.Object(), nullptr);
  const Cell& cell = copy.Require<Cell>();
  EXPECT_EQ(cell.tint, kClear);
  EXPECT_EQ(cell.icon.Get(), copy.Find("icon"));

  copy.Find("pick")->Require<Bell>().onRing();
  // The copy has no parent, so a fresh search upwards would find no Close. The binding to the
  // original's shelf has to be carried over.
  copy.Find("close")->Require<Bell>().onRing();
  EXPECT_EQ(cell.picked, 7);
  EXPECT_EQ(original.picked, 0);
  EXPECT_EQ(shelf.picked, -1);
}

TEST_F(Templates, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
  // Each element breaks one rule. The last is malformed XML, for which only the position is
  // compared and not the parser's wording.
  const std::pair<const char*, const char*> cases[] = {
      {"<Cell/>", "Bad.xml:2: Cell needs a part named \"icon\""},
      {"<Cell icon='nowhere'/>", "Bad.xml:2: there is no part \"nowhere\""},
      {"<Shelf icon='.' cells='Bad'/>", "Bad.xml:2: Bad has no Cell"},
      {"<Bell onRing='Dance'/>", "Bad.xml:2: no component here or above has the handler"},
      {"<Bell loud='true'/>", "Bad.xml:2: Bell has no attribute \"loud\""},
      {"<Gong/>", "Bad.xml:2: there is no component \"Gong\""},
      {"<Node size='1 2 3'/>", "Bad.xml:2: \"1 2 3\" is not one or two numbers"},
      {"<Cell style='cell' tint='mauve'/>", "Bad.xml:2: \"mauve\" is not a colour"},
      {"<Node style='plaid'/>", "Bad.xml:2: the theme has no style \"plaid\""},
      {"<Node style='loop'/>", "Theme.xml:3: styles or includes are nested without end"},
      {"<Node size=3/>", "Bad.xml:2: "},
  };
  for (const auto& [element, message] : cases) {
    const std::string xml = std::string("<Node>\n") + element + "</Node>";
    EXPECT_THAT([&] { Template::Parse(xml, "Bad").Instantiate(); },
                ThrowsMessage<TemplateException>(HasSubstr(message)));
    // The root takes the template's name, so finding it here would mean that a half-built tree was
    // left in the scene.
    EXPECT_EQ(Scene::Find("Bad"), nullptr);
  }
}

}  // namespace
}  // namespace dl::test
