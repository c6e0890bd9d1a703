#include <gmock/gmock.h>

#include "engine/scene_object.h"
#include "engine/stage.h"
#include "engine/templates/template.h"
#include "engine/widgets/canvas_scaler.h"
#include "engine/widgets/raw_image.h"
#include "support/frames.h"
#include "ui/effects/components.h"
#include "ui/effects/ui_fx_simple.h"

namespace dl::test {
namespace {

SceneObject& Build(std::string_view xml) {
  RegisterEffectComponents();
  return Template::Parse(xml, "Test").Instantiate();
}

TEST(Effects, AnEffectReportsItsFinishOnceUnlessItIsHiddenFirst) {
  auto& effect = Build(R"(<UIFxSimple finshTime="0.5">
    <ParticleSystem burst="3" life="1" playOnEnable="false"/></UIFxSimple>)")
                     .Require<UIFxSimple>();
  EXPECT_FALSE(effect.IsShown());
  int finishes = 0;
  effect.delegatePlayFinish = [&finishes] { ++finishes; };

  effect.Play(true);
  RunSeconds(0.4);
  EXPECT_TRUE(effect.isPlaying());
  effect.Play(false);
  effect.finshTime = 0;
  effect.Play(true);
  RunSeconds(2);
  EXPECT_EQ(finishes, 0);
  EXPECT_FALSE(effect.isPlaying());

  effect.finshTime = 0.5F;
  for (int round = 0; round < 2; ++round) {
    effect.Play(true);
    RunSeconds(0.5);
    EXPECT_EQ(finishes, 1);
  }
}

TEST(Effects, TheCanvasMatchesHeightOnlyOnAScreenWiderThanTheDesign) {
  const auto& scaler = Build(R"(<CanvasScaler><Component class="ScreenMatch"/></CanvasScaler>)")
                           .Require<CanvasScaler>();
  const std::pair<Vec2, float> cases[] = {{{751, 1334}, 1}, {{750, 1334}, 0}, {{750, 1624}, 0}};
  for (const auto& [screen, match] : cases) {
    Scene::SetScreenSize(screen);
    Stage::LayOut();
    EXPECT_EQ(scaler.Match(), match);
  }
}

TEST(Effects, AScrollingPictureTilesAtItsNaturalSizeAndWrapsAround) {
  const auto& image = Build(R"(<RawImage texture="CommonAtlas/sparkle" size="128 128">
    <Component class="RawImageUV" SpeedX="0.5" UV_H="3"/></RawImage>)")
                          .Require<RawImage>();
  RunSeconds(1);
  EXPECT_NEAR(image.UvRect().min.x, 0.5, 0.001);
  EXPECT_EQ(image.UvRect().size, (Vec2{2, 3}));
  RunSeconds(1.1);
  EXPECT_NEAR(image.UvRect().min.x, 0.05, 0.001);
}

}  // namespace
}  // namespace dl::test
