/*
 * Checks animation clips from loading to playback. Build turns markup into a live object, clips
 * are provided as XML resources, and RunSeconds moves time on so that positions, alpha and events
 * can be compared with the times of the keys. Stopping or deactivating has to undo what a clip
 * did, and a handler may switch clips while events are being delivered.
 */
#include "engine/motion/animation.h"

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/templates/register.h"
#include "engine/widgets/canvas_group.h"
#include "support/frames.h"

namespace dl::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Records the marks that a clip's events send, and on the fifth starts another clip from inside
// the handler, which is the moment when the playing clip's state is easiest to upset.
struct Ticker : Component {
  void Tick(int mark) {
    marks.push_back(mark);
    if (marks.size() == 5) Object().Require<Animation>().Play("pulse");
  }

  std::vector<int> marks;
  DL_COMPONENT(Ticker, Component, Tick)
};

SceneObject& Build(std::string_view xml) {
  return Template::Parse(xml, "Test").Instantiate();
}

TEST(Animation, AClipMovesPartsFromTheirRestAndStopPutsThemBack) {
  // Position keys are offsets from where the part rests. The label rests at y 20, so halfway
  // through the linear move it is at 20 + 50 = 70 and at the end at 120.
  Resources::Provide("Clips/rise.xml", R"(<Clip>
    <Track path="label" property="position">
      <Key time="0" value="0 0"/><Key time="1" value="0 100" ease="linear"/>
    </Track>
    <Track path="label" property="alpha"><Key time="0.5" value="0"/><Key time="1" value="0.5"/></Track>
  </Clip>)");
  auto& root = Build(R"(<Animation clips="rise"><Node name="label" pos="10 20"/></Animation>)");
  auto& animation = root.Require<Animation>();
  SceneObject& label = *root.Find("label");

  // The second round must start from the rest position again; starting from where the first ended
  // would bring y to 220.
  for (int round = 0; round < 2; ++round) {
    animation.Play();
    // The first alpha key is at 0.5 seconds, yet its value applies from the start.
    EXPECT_EQ(label.Require<CanvasGroup>().Alpha(), 0);
    RunSeconds(0.5);
    EXPECT_NEAR(label.AnchoredPosition().y, 70, 0.01);
    RunSeconds(0.5);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(label.AnchoredPosition(), (Vec2{10, 120}));
  }
  // Moved by hand after the clip has ended. Stop may put back only what still holds the clip's
  // value, so alpha returns to 1 while this position stays.
  label.SetAnchoredPosition({1, 2});
  animation.Stop();
  EXPECT_EQ(label.Require<CanvasGroup>().Alpha(), 1);
  EXPECT_EQ(label.AnchoredPosition(), (Vec2{1, 2})) << "the page's own move stands";
}

TEST(Animation, EventsComeInEveryRoundUntilAHandlerChangesTheClip) {
  RegisterComponents<Ticker>();
  // The delimiter x is needed because the text contains a parenthesis followed by a quote, which
  // would end a plain raw string. The events are listed out of order but must arrive by time.
  Resources::Provide("Clips/tick.xml", R"x(<Clip loop="true">
    <Event time="0.015" call="Tick(2)"/><Event time="0" call="Tick(1)"/></Clip>)x");
  auto& root = Build(R"(<Ticker active="false">
    <Component class="Animation" clips="tick pulse" playOnEnable="true"/></Ticker>)");
  // While the object is inactive, no events may arrive; the clip starts when it is enabled.
  RunSeconds(1);
  root.SetActive(true);
  RunSeconds(0.5);
  // The fifth mark starts "pulse", so the 2 that would have followed never comes.
  EXPECT_THAT(root.Require<Ticker>().marks, testing::ElementsAre(1, 2, 1, 2, 1));
  EXPECT_GT(root.Scale().x, 1);
  root.SetActive(false);
  EXPECT_EQ(root.Scale().x, 1);
}

TEST(Animation, FaultsInAClipNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Track property="width"/>)", "one of Position"},
      {R"(<Track property="scale"/>)", "needs a key"},
      {R"(<Track property="alpha"><Key time="1" value="1" easing="linear"/></Track>)", "easing"},
      {R"(<Track property="alpha"><Key time="1" value="1"/><Key time="0" value="1"/></Track>)",
       "order of time"},
      {R"(<Event time="1"/>)", "call"},
  };
  for (const auto& [body, why] : cases) {
    Resources::Provide("Clips/bad.xml", "<Clip>\n" + body + "</Clip>");
    EXPECT_THAT([] { Build(R"(<Animation clips="bad"/>)"); },
                ThrowsMessage<TemplateException>(AllOf(HasSubstr("bad.xml:2"), HasSubstr(why))));
  }
}

TEST(Animation, EveryClipOfTheGameLoads) {
  const auto paths = Resources::List("Clips");
  // Without this an empty folder would let the loop pass with nothing loaded.
  ASSERT_FALSE(paths.empty());
  // Load takes the name without its leading folder, so everything up to the first slash is cut
  // off.
  for (const std::string& path : paths) AnimationClip::Load(path.substr(path.find('/') + 1));
}

}  // namespace
}  // namespace dl::test
