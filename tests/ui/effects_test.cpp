/*
 * Builds small scenes from inline XML, moves time or the screen size on, and compares the effect
 * widgets with worked-out numbers. Components are reached through Build, which returns the root of
 * the new scene. Time passes only through RunSeconds or RunFrames, and layout is asked for
 * explicitly, so a value has to be read after the step that refreshes it. Drawing is judged from
 * the DrawList that Picture collects.
 */
#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/stage.h"
#include "engine/templates/template.h"
#include "engine/widgets/canvas_scaler.h"
#include "engine/widgets/raw_image.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "ui/admission.h"
#include "ui/effects/camera_util.h"
#include "ui/effects/components.h"
#include "ui/effects/rect_geometry.h"
#include "ui/effects/rect_mask_3d.h"
#include "ui/effects/ui_engine_util.h"
#include "ui/effects/ui_fx_simple.h"

namespace dl::test {
namespace {

// Registration comes first because the XML names component classes that the parser has to find.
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

  // Hiding at 0.4 s of 0.5 s drops the pending finish. Playing again with finshTime at 0 reports
  // nothing either, so the count is still 0 after two more seconds, by when the one-second
  // particles have died.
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
  // Both rounds run the full 0.5 s, yet the count stays at 1: the finish is not reported again for
  // the second Play(true).
  for (int round = 0; round < 2; ++round) {
    effect.Play(true);
    RunSeconds(0.5);
    EXPECT_EQ(finishes, 1);
  }
}

TEST(Effects, TheCanvasMatchesHeightOnlyOnAScreenWiderThanTheDesign) {
  const auto& scaler = Build(R"(<CanvasScaler><Component class="ScreenMatch"/></CanvasScaler>)")
                           .Require<CanvasScaler>();
  // 750 by 1334 is the boundary. One unit wider switches the match to 1, while the exact size and
  // a taller screen keep 0.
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
  // After 1 s at SpeedX 0.5 the offset is 0.5. UV_H fixes the height at 3 tiles, and the width of
  // 2 follows from the picture's own size.
  RunSeconds(1);
  EXPECT_NEAR(image.UvRect().min.x, 0.5, 0.001);
  EXPECT_EQ(image.UvRect().size, (Vec2{2, 3}));
  // In total 2.1 s have passed, so the offset would be 1.05 and wraps to 0.05.
  RunSeconds(1.1);
  EXPECT_NEAR(image.UvRect().min.x, 0.05, 0.001);
}

// Layout runs before painting, so changes made since the last call show up in the returned list.
DrawList Picture() {
  DrawList list;
  Stage::LayOut();
  Stage::Paint(list);
  return list;
}

TEST(Effects, AnOffScreenEffectShowsOnlyInsideItsImageAndLeavesNothingBehind) {
  // Glow sits 40 to the right and the effect is scaled by 2, which gives the offset of 80. At 60
  // wide, it reaches 70 from the centre where the image ends at 50, so the clip really cuts
  // something off.
  Resources::Provide("Glow.xml", R"(<Image sprite="CommonAtlas/dot" pos="40 0" size="60"/>)");
  auto& effect = Build(R"(<UI3DEffect effectPrefab="Glow" pos="0 100" size="100" scale="2"/>)");
  const DrawList picture = Picture();
  ASSERT_EQ(picture.size(), 1);
  EXPECT_EQ(picture[0].clip, effect.WorldRect());
  EXPECT_EQ(picture[0].toScreen.position, effect.WorldPosition() + (Vec2{80, 0}));

  // Hiding the effect must also remove its camera object, and showing it must bring the picture
  // back. After Destroy the root has no children, so helper objects may not outlive their effect.
  effect.SetActive(false);
  EXPECT_EQ(Scene::Find("UIEffectCamera"), nullptr);
  effect.SetActive(true);
  EXPECT_EQ(Picture().size(), 1);
  effect.Destroy();
  EXPECT_EQ(SceneObject::Root().ChildCount(), 0);

  Build("<UI3DEffect/>");
  EXPECT_EQ(TakeComplaints("EffectPrefab can't be null"), 1);
}

TEST(Effects, AnItemIsClippedByTheMaskWithItsIdWhereverThatIs) {
  auto& root = Build(R"(<Node>
    <RectItem3D name="item" m_ID="2"><Image sprite="CommonAtlas/dot" size="400"/></RectItem3D>
    <RectMask3D name="mask" m_ID="2" pos="50 0" size="100 60" pivot="0 0"/></Node>)");
  auto& mask = root.Find("mask")->Require<RectMask3D>();
  // Until SetType is called the item is clipped by the screen alone, although a mask with its id
  // exists.
  EXPECT_EQ(Picture().at(0).clip.size, Scene::ScreenSize());
  root.Find("item")->Require<RectItem3D>().SetType(MaskType::Equal);
  EXPECT_EQ(Picture().at(0).clip, mask.Object().WorldRect());
  // With the mask renumbered to 3, no mask has id 2, and the item is not drawn at all instead of
  // being drawn unclipped.
  mask.SetId(3);
  EXPECT_TRUE(Picture().empty());
}

TEST(Effects, GeometryHelpersConvertBetweenWorldScreenAndCanvas) {
  Scene::SetScreenSize({375, 667});
  auto& card = SceneObject::Create("card");
  card.SetSize({100, 40});
  // Without a canvas above it the card has no world rectangle, and the helper returns an empty
  // one.
  EXPECT_EQ(RectGeometry::GetWorldRect(card), Rect{});
  card.SetParent(&Build(R"(<CanvasScaler name="Canvas"/>)"));
  // The canvas scale is 0.5 here, so 100 by 40 becomes 50 by 20, centred on (187.5, 333.5).
  EXPECT_EQ(RectGeometry::GetWorldRect(card), (Rect{{162.5, 323.5}, {50, 20}}));

  Resources::Provide("UIEngine.Canvas.xml", R"(<CanvasScaler>
    <Node name="Low"/><Node name="PageLayer"/><Node name="OverlayLayer"/><Node name="High"/>
    <Node name="Top"/><Node name="TopBlock"/><Node name="DialogLayer"/></CanvasScaler>)");
  EXPECT_FLOAT_EQ(UIEngineUtil::CanvasLengthToScreenLengthRate(), 0.5);
  EXPECT_EQ(UIEngineUtil::WorldPositionToCanvasPositionAnchordLeftBottom({10, 20}), (Vec2{20, 40}));

  EXPECT_NEAR(CameraUtil::SetCameraSizeByDecisionRevelutionAndFixAtWidth(0, 0), 1.0005, 0.0001);
  EXPECT_NEAR(CameraUtil::GetRanderingSize().x, 1080, 0.01);
}

TEST(Effects, WaitingForATransitionCallsBackOnceWhenItHasEnded) {
  const auto transition = std::make_shared<Admission>();
  AdmissionManager::Play(transition, {}, {});
  int calls = 0;
  UIEngineHelper::WateAdmissionComplete([&calls] { ++calls; });
  // The callback has to stay silent while the transition plays. Remove ends it, and the later
  // frames deliver one call.
  RunFrames(5);
  EXPECT_EQ(calls, 0);
  AdmissionManager::Remove();
  RunFrames(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace dl::test
