/*
 * Checks small helpers for finding and placing scene objects, parsing and encoding text, writing
 * numbers, comparing rectangles and drawing outlined labels. The Parts fixture nests two "$"
 * objects under a plain page, and the scene tests work on that tree. Bad input is handled in two
 * ways, by an exception with a fixed message or by a logged complaint and a default result, and
 * the tests check which one applies.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "foundation/argument_exceptions.h"
#include "foundation/code_linker_util.h"
#include "foundation/helpers/code_linker_object.h"
#include "foundation/helpers/device_tools.h"
#include "foundation/helpers/math_util.h"
#include "foundation/helpers/outlined_label.h"
#include "foundation/helpers/str_build.h"
#include "foundation/helpers/text_tools.h"
#include "foundation/helpers/transform_util.h"
#include "foundation/tool_func.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using test::FailureOf;
using testing::ElementsAre;

class Parts : public testing::Test {
 protected:
  SceneObject& page = SceneObject::Create("Page");
  SceneObject& panel = SceneObject::Create("$panel", &page);
  SceneObject& close = SceneObject::Create("$close", &panel);
};

TEST_F(Parts, AreFoundByPathActiveOrNot) {
  using CodeLinkerUtil::FindByPath;
  panel.SetActive(false);
  EXPECT_EQ(FindByPath(page, "$panel/$close"), &close);
  EXPECT_EQ(FindByPath(page, ""), &page);
  // The last argument makes a missing part, or a null root, give null where the lookup would
  // otherwise throw.
  EXPECT_EQ(FindByPath(page, "$panel/$open", true), nullptr);
  EXPECT_EQ(FindByPath(nullptr, "$panel", true), nullptr);
  EXPECT_EQ(FailureOf([&] { FindByPath(page, "$panel/$open"); }),
            "path: $panel/$open not found in tranform: Page");
  EXPECT_EQ(FailureOf([] { FindByPath(nullptr, "$panel"); }), "params tran can't be null");
}

TEST_F(Parts, AreNamedAfterTheirMarkedAncestors) {
  using CodeLinkerUtil::GetComponentsInChildrenNoRescure;
  auto& outer = panel.AddComponent<CodeLinkerObject>();
  auto& inner = close.AddComponent<CodeLinkerObject>();
  // Built from the marked objects on the way down, without their "$"; the page has no mark and is
  // left out.
  EXPECT_EQ(inner.GetClassName(), "Panel_Close");
  // The search stops at the first match on a branch, so the inner one is not listed. Inactive
  // branches are skipped altogether.
  EXPECT_THAT(GetComponentsInChildrenNoRescure<CodeLinkerObject>(SceneObject::Root()),
              ElementsAre(&outer));
  panel.SetActive(false);
  EXPECT_THAT(GetComponentsInChildrenNoRescure<CodeLinkerObject>(page), ElementsAre());
}

TEST_F(Parts, ArePlacedOnTheirNewParentsPivot) {
  page.SetSize({100, 100});
  // Anchors, scale and rotation are all set off their usual values, so the check of a mapped point
  // fails if one of them is not reset.
  close.SetPlacement({.anchorMin = {}, .anchorMax = {}, .scale = {2, 2}, .rotation = 45});
  EXPECT_TRUE(ToolFunc::InitTransformInfo(close, page));
  EXPECT_EQ(close.Path(), "Page/$close");
  EXPECT_EQ(close.ToWorld().Apply({3, 4}), page.ToWorld().Apply({3, 4}));

  // A Ref can be held after its object is destroyed, and placing it then logs a complaint and
  // returns false.
  const Ref<SceneObject> gone = close;
  TransformUtil::DestroyAllChildren(page);
  EXPECT_EQ(page.ChildCount(), 0);
  EXPECT_FALSE(ToolFunc::InitTransformInfo(gone, page));
  EXPECT_EQ(test::TakeComplaints("The obj is null"), 1);
}

TEST(TextTools, ParseNumbersAndLogWhatIsNone) {
  EXPECT_EQ(ToolFunc::StringToInt("-12"), -12);
  EXPECT_EQ(ToolFunc::StringToFloat("1.5"), 1.5F);
  EXPECT_EQ(ToolFunc::StringToInt(""), 0);
  EXPECT_EQ(ToolFunc::StringToInt("1.5"), 0);
  EXPECT_EQ(ToolFunc::StringToFloat("x"), 0);
  // One complaint for each of the three bad inputs. The empty string is reported as null.
  for (const char* line : {"string is null", "string cant to int 1.5", "string cant to float x"}) {
    EXPECT_EQ(test::TakeComplaints(line), 1);
  }
  const std::vector<int> numbers = ToolFunc::ParseStringToInt(",1,,-2,");
  EXPECT_EQ(TimeExtension::ToStringArray(&numbers), "[1, -2]");
}

TEST(TextTools, WriteTwoDigitsForEveryByte) {
  // The line break keeps its leading zero, "-" is encoded too, and é becomes its two UTF-8 bytes.
  EXPECT_EQ(ToolFunc::ToUrlEncode("aZ9\n-é"), "aZ9%0a%2d%c3%a9");
  EXPECT_EQ(ToolFunc::get_utf8("\né"), "0AC3A9");
  ToolFunc::SetEscapedPreference("motto", "1+1 = 100%");
  // "+" and "%" have meanings of their own in escaped text, so they are the ones that a round trip
  // could spoil.
  EXPECT_EQ(ToolFunc::GetEscapedPreference("motto"), "1+1 = 100%");
}

TEST(StrBuild, WritesNumbersInFixedPoint) {
  // The builder is shared, so it is cleared after each case.
  StrBuild& text = StrBuild::ins();
  // Extra digits are cut off and not rounded: 3.259 gives 3.25, and -0.0625 gives -0.062.
  const struct {
    float value;
    int accuracy;
    const char* expected;
  } cases[] = {{3.259F, 2, "3.25"}, {-0.0625F, 3, "-0.062"}, {7.9F, 0, "7"}, {0, 1, "0.0"}};
  for (const auto& [value, accuracy, expected] : cases) {
    text.Append(value, accuracy);
    EXPECT_EQ(text.ToString(), expected);
    text.ClearSB();
  }
  text.Append({"a", "="});
  // The smallest int cannot be negated within an int, so its digits need care.
  text.Append(std::numeric_limits<int>::min());
  EXPECT_EQ(text.ToString(), "a=-2147483648");
  // With two decimals this is 100,000,000,000 hundredths, beyond a 32-bit integer.
  EXPECT_THROW(text.Append(1e9F, 2), ArgumentOutOfRangeException);
}

TEST(MathUtil, TouchingRectanglesIntersectAndScalesPickTheirAxis) {
  // The first spans 0 to 2 and the second starts at (2, 2), so a shared corner counts.
  EXPECT_TRUE(MathUtil::IsRectIntersect({{0, 0}, {2, 2}}, {{2, 2}, {1, 1}}));
  EXPECT_FALSE(MathUtil::IsRectIntersect({{0, 0}, {2, 2}}, {{1, 3}, {1, 1}}));
  // The axes need factors of 3 and 2: covering takes the larger, touching the smaller.
  EXPECT_EQ(MathUtil::GetScaleLetRectACoverRectB({2, 4}, {6, 8}), 3);
  EXPECT_EQ(MathUtil::GetScaleLetRectATouchRectB({2, 4}, {6, 8}), 2);
}

TEST(OutlinedLabel, LiesOverItsOutlineForOneFrame) {
  const Rect position{{10, 20}, {200, 40}};
  const Color black{0, 0, 0, 1};
  ToolFunc::MakeStroke(position, "60 fps", kWhite, black, 2);
  const std::vector<Text*> labels = SceneObject::Root().GetComponentsInChildren<Text>();
  // Four outline copies in black come first and the white label last, on top. The first copy is
  // shifted by the stroke width of 2, from y 20 to 22.
  ASSERT_EQ(labels.size(), 5);
  EXPECT_EQ(labels.front()->GetColor(), black);
  EXPECT_EQ(labels.front()->Object().WorldRect().min, (Vec2{10, 22}));
  EXPECT_EQ(labels.back()->GetColor(), kWhite);
  EXPECT_EQ(labels.back()->Object().WorldRect(), position);

  test::RunFrames();
  EXPECT_EQ(SceneObject::Root().ChildCount(), 0);
}

}  // namespace
}  // namespace dl
