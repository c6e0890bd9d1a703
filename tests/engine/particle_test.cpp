/*
 * Checks particles by what they draw. Build makes a system from markup attributes, RunSeconds lets
 * it run, and Picture paints the stage into a list with one entry per living particle.
 */
#include <gmock/gmock.h>

#include "engine/motion/particle_system.h"
#include "engine/scene_object.h"
#include "engine/stage.h"
#include "engine/templates/template.h"
#include "support/frames.h"

namespace dl::test {
namespace {

ParticleSystem& Build(const std::string& attributes) {
  const std::string xml = R"(<ParticleSystem sprite="CommonAtlas/dot" )" + attributes + "/>";
  return Template::Parse(xml, "Test").Instantiate().Require<ParticleSystem>();
}

DrawList Picture() {
  DrawList list;
  Stage::Paint(list);
  return list;
}

TEST(Particles, ABurstFliesFallsFadesAndThenLetsTheScreenRest) {
  // After half a second a spark has flown 200 * 0.5 = 100 to the right and fallen 800 * 0.5 * 0.5
  // / 2 = 100. Its scale is halfway from 1 to 3 and its alpha halfway from 1 to 0.
  auto& sparks = Build(R"(burst="5" life="1" speed="200" direction="0" spread="0" gravity="800"
                          endScale="3" fadeOut="1")");
  sparks.Play();
  RunSeconds(0.5);
  const DrawList picture = Picture();
  ASSERT_EQ(picture.size(), 5);
  const Vec2 flown = picture[0].toScreen.position - sparks.Object().WorldPosition();
  EXPECT_LT((flown - Vec2{100, -100}).Length(), 0.1);
  EXPECT_NEAR(picture[0].toScreen.scale.x, 2, 0.01);
  EXPECT_NEAR(picture[0].color.a, 0.5, 0.01);

  RunSeconds(0.5);
  EXPECT_FALSE(sparks.IsPlaying());
  // An unchanged revision over the next second shows that a finished system no longer touches the
  // scene.
  const auto revision = Scene::Revision();
  RunSeconds(1);
  EXPECT_EQ(Scene::Revision(), revision);
}

TEST(Particles, ALoopKeepsItsRateAndLeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const auto expected = Random::Next();
  // Seeding again must give the same number even after the particles have drawn theirs, so they
  // need a generator of their own.
  Random::Seed(7);
  auto& dust = Build(R"(rate="100" duration="0.5" loop="true" life="0.7" speed="10 50")");
  RunSeconds(3.3);
  // At 100 a second and 0.7 seconds of life, 70 are alive at once, across several rounds of the
  // 0.5 second duration.
  EXPECT_NEAR(Picture().size(), 70, 1);
  EXPECT_EQ(Random::Next(), expected);
  dust.SetShown(false);
  EXPECT_FALSE(dust.IsPlaying());
}

}  // namespace
}  // namespace dl::test
