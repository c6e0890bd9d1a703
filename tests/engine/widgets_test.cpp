/*
 * Drives widgets with simulated touches, wheel turns and typing, then checks text layout, drawing
 * and picture decoding by sizes and pixels. The fixture builds a gallery from an XML file; its
 * tests look parts up by name, aim at their centres in pixels and run frames after the input
 * before they read a result. The tests outside the fixture build their own texts and shapes from
 * short templates. Several compare a count or revision before and after, to show that nothing was
 * done twice.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/backend/offscreen.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/stage.h"
#include "engine/templates/template.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/frames.h"

namespace dl::test {
namespace {

using Kind = Edit::Kind;

// The content is set after parsing and not written into the XML, so characters such as "<" reach
// the text unchanged. The object stays in the scene, which keeps the returned reference good after
// the call.
Text& MakeText(const std::string& attributes, std::string content) {
  auto& text = Template::Parse("<Text " + attributes + "/>", "Text").Instantiate().Require<Text>();
  text.SetText(std::move(content));
  return text;
}

/// The gallery at half size, so that units and pixels differ.
class Gallery : public testing::Test {
 protected:
  Gallery() {
    Scene::SetScreenSize({375, 667});
    std::ostringstream xml;
    xml << std::ifstream(TESTS_FOLDER "/engine/gallery.xml").rdbuf();
    Template::Parse(xml.str(), "gallery").Instantiate();
    RunFrames();
  }

  template <class T>
  static T& Get(std::string_view name) {
    // Find gives null for an unknown name, so the result goes through a Ref and not straight
    // through a raw pointer.
    return Ref<SceneObject>(Scene::Find(name))->Require<T>();
  }
  static Vec2 At(std::string_view name) {
    return Ref<SceneObject>(Scene::Find(name))->WorldRect().Center();
  }
  // Press and release both come before the frame, so a tap has to work within a single frame.
  static void Tap(Vec2 point) {
    Input::Press(point);
    Input::Release(point);
    RunFrames();
  }
  static void Type(std::initializer_list<Edit> edits) {
    for (const Edit& edit : edits) Input::Type(edit);
    RunFrames();
  }
  void CountClicksOf(std::string_view name) {
    Get<Button>(name).onClick.Add([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(Gallery, AButtonClicksOnlyWhenPressedAndReleasedOnItUncovered) {
  CountClicksOf("gold");
  CountClicksOf("off");
  Tap(At("gold"));
  Tap(At("off"));
  // Both buttons add to the same counter, so 1 means that one of the two taps was refused.
  EXPECT_EQ(clicks, 1);

  Input::Press(At("gold"));
  Input::Release(At("plain"));
  Input::Press(At("gold"));
  // Lets the press land on the button before the panel exists. The panel is fully transparent but
  // still covers it, so neither the pending release nor a new tap may click.
  RunFrames();
  Template::Parse("<Panel anchor='fill' color='white/0'/>", "Blocker").Instantiate();
  Input::Release(At("gold"));
  Tap(At("gold"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, TogglesSlidersAndDropdownsFollowTouches) {
  Tap(At("toggle") + Vec2{0, 20});  // Outside its picture, inside its touch area.
  EXPECT_TRUE(Get<Toggle>("toggle").IsOn());

  Input::Press(At("slider"));
  // From the middle, 25 pixels to the right bring the value to 0.7. The 100 pixels upwards leave
  // the slider without ending the drag, and the release at the origin must not pull the value
  // back.
  Input::Move(At("slider") + Vec2{25, 100});
  Input::Release({});
  RunFrames();
  EXPECT_NEAR(Get<Slider>("slider").Value(), 0.7, 0.01);

  Tap(At("dropdown"));
  Tap(At("option3"));
  EXPECT_EQ(Get<Dropdown>("dropdown").SelectedText(), "three");
  Tap(At("dropdown"));
  // Hidden while its list is open, the dropdown has to take the options out of the scene with it.
  Get<Dropdown>("dropdown").SetShown(false);
  EXPECT_EQ(Scene::Find("option1"), nullptr);
}

TEST_F(Gallery, ADragFromAButtonScrollsCoastsAndComesToRestWithinTheEnds) {
  CountClicksOf("row1");
  const auto& scroll = Get<ScrollRect>("scroll");
  const Vec2 start = At("row1");
  Input::Press(start);
  // One move per frame, so that the content has a speed to coast with when it is let go.
  for (const float rise : {12.0F, 24.0F, 36.0F, 48.0F}) {
    Input::Move(start + Vec2{0, rise});
    RunFrames();
  }
  // The screen has half as many pixels as units, so a rise of 48 pixels moves the content by 96
  // units.
  EXPECT_FLOAT_EQ(scroll.Content().AnchoredPosition().y, 96);
  Input::Release(start + Vec2{0, 48});
  RunSeconds(3);
  // The touch began on a button, but turning into a drag cancels its click.
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll.Content().AnchoredPosition().y, 250);

  // Turned further than the content reaches; the position stops at 0, the far end.
  Input::Wheel(At("scroll"), -20);
  RunFrames();
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
  Tap(At("row1"));  // Scrolled out of the window.
  EXPECT_EQ(clicks, 0);

  // Hiding a row shortens the content while it rests at the end, so it has to settle at the new
  // end and not stay beyond it.
  Get<Button>("row4").SetShown(false);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
}

TEST_F(Gallery, AFieldEditsWholeCharactersAndCommitsOnlyFinishedComposition) {
  auto& field = Get<InputField>("input");
  std::string committed;
  field.onEndEdit.Add([&](const std::string& text) { committed = text; });
  Tap(At("input"));
  // The line break becomes a space. Two steps left put the caret before that space, and each
  // backspace then removes a whole character, the thumb with its skin tone and the letter with its
  // vowel sign, though each is two code points. That leaves "a z".
  Type({{Kind::Insert, "aकि👍🏽\nz"},
        {Kind::Left},
        {Kind::Left},
        {Kind::Backspace},
        {Kind::Backspace}});
  EXPECT_EQ(field.GetText(), "a z");

  // Text being composed shows at the caret, after the a, but is not yet part of the field's value.
  Type({{Kind::Compose, "ro"}});
  EXPECT_EQ(field.ShownText(), "aro z");
  EXPECT_EQ(field.GetText(), "a z");
  // The insert replaces the composed "ro", and Home with Delete removes the a, leaving "रो z". Of
  // the 99 letters 37 fit: with the three characters already there they make 40, रो counting as
  // one.
  Type({{Kind::Insert, "रो"}, {Kind::Home}, {Kind::Delete}, {Kind::Insert, std::string(99, 'x')}});
  // A tap elsewhere ends the edit and commits it, so what is typed afterwards goes nowhere.
  Tap(At("markup"));
  Type({{Kind::Insert, "unheard"}});
  EXPECT_EQ(committed, std::string(37, 'x') + "रो z");
  EXPECT_EQ(field.GetText(), committed);
  EXPECT_EQ(Get<InputField>("secret").ShownText(), "••••••");
}

TEST_F(Gallery, AStillSceneIsNeitherInvalidatedNorRasterisedAgain) {
  backend::Offscreen target(375, 667);
  // Paints the stage into a fresh list each time and returns the target's running count, so an
  // equal number means that nothing was rasterised in between.
  const auto draw = [&target] {
    DrawList list;
    Stage::Paint(list);
    target.Draw(list, kWhite);
    return target.RasterCount();
  };
  const auto rasterised = draw();
  const auto revision = Scene::Revision();
  RunSeconds(1);
  EXPECT_EQ(Scene::Revision(), revision);

  SceneObject& button = Get<Button>("gold").Object();
  // Scaling, moving by a fraction of a pixel and recolouring must all reuse the existing raster.
  // New wording is what adds one.
  button.SetScale(0.9F);
  button.SetAnchoredPosition({3.3F, 7});
  button.Child(0).Require<Text>().SetColor(kWhite);
  EXPECT_EQ(draw(), rasterised);
  button.Child(0).Require<Text>().SetText("Go");
  EXPECT_EQ(draw(), rasterised + 1);
}

TEST(Text, WrapsThenShrinksThenEndsInAnEllipsis) {
  const std::string words = "Same dice, best lanes win";
  // The height of a single line, used as the measure for the checks below.
  const float line = MakeText("", words).PreferredHeight();
  EXPECT_NEAR(MakeText("size='250 0' wrap='true'", words).PreferredHeight(), 2 * line, 0.1);
  // Devanagari and Arabic letters must not make a line noticeably taller than Latin ones.
  EXPECT_NEAR(MakeText("", "पासे वही ڈائس").PreferredHeight(), line, 1);

  Text& squeezed = MakeText("size='300 40'", words);
  // At its preferred size the text is wider than its 300 units, so it is whole only because it
  // shrinks. At 100 units shrinking is no longer enough and it is cut.
  EXPECT_GT(squeezed.PreferredSize().x, 300);
  EXPECT_FALSE(squeezed.IsClipped());
  squeezed.Object().SetSize({100, 40});
  EXPECT_TRUE(squeezed.IsClipped());
  EXPECT_TRUE(MakeText("size='100 30' wrap='true'", words).IsClipped());

  // A long name shrinks onto one line, and is broken in two only where that is not enough.
  const std::string name = "Venkataraghavann";
  const auto lines = [&name](const std::string& size) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-reference"
#endif
    // GCC reads this as a reference into the temporary attributes; it is a scene component.
    const Text& text =
        MakeText("size='" + size + "' fontSize='32' minFontSize='18' wrap='true'", name);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    EXPECT_FALSE(text.IsClipped()) << size;
    // Carets before the first and after the last letter share a top edge when the name is on one
    // line.
    return text.CaretAt(0).min.y == text.CaretAt(name.size()).min.y ? 1 : 2;
  };
  EXPECT_EQ(lines("194 64"), 1);
  EXPECT_EQ(lines("120 64"), 2);
}

TEST(Text, ReadsMarkupOnlyWhereTheTemplateAllowsIt) {
  // Holds one proper pair of tags and one with an unreadable colour. With markup on, the pair
  // disappears and the bad tag stays as plain text.
  const std::string marked = "<color=#ff0000>4</color>/<color=#nope>";
  EXPECT_EQ(MakeText("", marked).PlainText(), marked);
  // The capture below must show the second text alone; white pixels from this one could otherwise
  // meet the check.
  Scene::Find("Text")->Destroy();
  EXPECT_EQ(MakeText("markup='true' fontSize='60'", marked).PlainText(), "4/<color=#nope>");
  // Pixels are alpha, red, green, blue from the highest byte down, so these are opaque red for the
  // 4 and white for the rest.
  EXPECT_THAT(Screen::Capture().pixels, testing::IsSupersetOf({0xFFFF0000U, 0xFFFFFFFFU}));
}

TEST(Renderer, DrawsShapesInPlaceFadedAndClipped) {
  Scene::SetScreenSize({100, 100});
  Template::Parse(R"(<RectMask anchor="top-left" size="60 50">
    <Panel anchor="top-left" size="200" color="#FF0000" radius="20"/>
    <CanvasGroup alpha="0.5"><Panel size="10" color="#0000FF"/></CanvasGroup>
  </RectMask>)",
                  "Shapes")
      .Instantiate();
  // The mask covers columns 0 to 59 and rows 0 to 49. Pixel (1, 1) is black because it falls
  // outside the panel's rounded corner, and (59, 49) is the last red one. At the middle, blue at
  // half alpha over red gives a blue channel of about 128.
  const Bitmap picture = Screen::Capture();
  EXPECT_EQ(picture.At(1, 1), 0xFF000000);
  EXPECT_EQ(picture.At(59, 49), 0xFFFF0000);
  EXPECT_EQ(picture.At(60, 49), 0xFF000000);
  EXPECT_EQ(picture.At(59, 50), 0xFF000000);
  EXPECT_NEAR(picture.At(30, 25) & 0xFF, 128, 2);
}

TEST(Sprite, DecodesOnlyWholePicturesOfABearableSize) {
  const std::string png = *Resources::LoadFile("LocalServer/social_portrait.png");
  EXPECT_EQ(Sprite::Decode(png).Size(), (Vec2{200, 200}));

  std::string huge = png;
  // A PNG stores its width big-endian in bytes 16 to 19. This turns 200, or 0x00C8, into 0x7FC8, a
  // width of 32712.
  huge[18] = 0x7F;
  const std::string svg = *Resources::LoadFile("UITexture/logo.svg");
  // Besides the oversized picture these are a PNG cut off after 200 bytes, a vector image, and the
  // first bytes of a JPEG with nothing behind them.
  for (const std::string& bytes : {huge, png.substr(0, 200), svg, std::string("\xFF\xD8\xFF")}) {
    EXPECT_FALSE(Sprite::Decode(bytes));
  }
}

}  // namespace
}  // namespace dl::test
