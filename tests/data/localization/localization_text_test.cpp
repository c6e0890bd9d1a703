/*
 * Checks that a label built from markup shows the text of its key and follows a switch of
 * language. MakeText provides the languages, registers the components, instantiates the markup and
 * runs frames, so a test starts with a label that is already translated. The tests then switch
 * language, hide the label or change its key and read the text back.
 */
#include "data/localization/localization_text.h"

#include <gtest/gtest.h>

#include "data/components.h"
#include "data/localization/localization.h"
#include "data/localization/sample_languages.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"
#include "support/frames.h"

namespace dl {
namespace {

Text& MakeText(std::string_view xml) {
  test::ProvideSampleLanguages();
  // Has to come before parsing, so that the component names in the markup are known.
  RegisterDataComponents();
  Text& text = Template::Parse(xml, "Label").Instantiate().Require<Text>();
  test::RunFrames();
  return text;
}

TEST(LocalizationText, FollowsTheLanguageEvenAcrossBeingHidden) {
  // The same behaviour is expected of the special label and of a plain Text that carries a
  // component.
  for (const char* xml : {R"(<LocalizationText KeyString="play"/>)",
                          R"(<Text><Component class="UILocalization" key="play"/></Text>)"}) {
    SCOPED_TRACE(xml);
    Text& text = MakeText(xml);
    EXPECT_EQ(text.GetText(), "Play");
    // No frame runs before the next check, so the text has to change within this call.
    Localization::SwitchLanguage("KX_ID");
    EXPECT_EQ(text.GetText(), "खेलें");

    // A hidden label misses the switch made meanwhile and has to catch up as it is shown again.
    text.SetShown(false);
    Localization::SwitchLanguage("en");
    text.SetShown(true);
    EXPECT_EQ(text.GetText(), "Play");
  }
}

TEST(LocalizationText, ShowsANewKeyAtOnceWithItsLineBreaks) {
  auto& text = static_cast<LocalizationText&>(MakeText(R"(<LocalizationText KeyString="play"/>)"));
  // After JSON parsing the table's text holds a backslash and an n, which the label must show as a
  // real line break.
  text.SetKeyString("short");
  EXPECT_EQ(text.GetText(), "One\nTwo");
}

TEST(LocalizationText, KeepsItsOwnTextWithoutAKeyOrWhenSwitchedOff) {
  for (const char* xml :
       {R"(<LocalizationText text="Mine"/>)",
        R"(<LocalizationText text="Mine" KeyString="play" IsOpenLocalize="false"/>)"}) {
    const Text& text = MakeText(xml);
    Localization::SwitchLanguage("KX_ID");
    EXPECT_EQ(text.GetText(), "Mine") << xml;
  }
}

TEST(LocalizationText, IsSetInItsCustomFont) {
  const Text& plain = MakeText(R"(<LocalizationText KeyString="both"/>)");
  const Text& custom = MakeText(R"(<LocalizationText KeyString="both">
    <UIFont name="CustomFont" UseFont="Noto Serif"/>
  </LocalizationText>)");
  // Both labels show the same string, so a different width can come only from the font.
  EXPECT_NE(custom.PreferredSize().x, plain.PreferredSize().x);
}

}  // namespace
}  // namespace dl
