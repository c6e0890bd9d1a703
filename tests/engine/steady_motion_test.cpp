/*
 * Checks that a running scene allocates no memory per frame, with a clip, a tween sequence and
 * looping particles all active. Everything is built and run once before counting starts, so only
 * the steady state is measured over 300 frames of update, layout and painting.
 */
#include <gmock/gmock.h>

#include "engine/motion/tween.h"
#include "engine/scene_object.h"
#include "engine/stage.h"
#include "engine/templates/template.h"
#include "support/allocations.h"
#include "support/frames.h"

namespace dl::test {
namespace {

TEST(SteadyMotion, FramesOfTweensClipsAndParticlesAllocateNothing) {
  if (!CanCountAllocations()) GTEST_SKIP();
  auto& root = Template::Parse(R"(<Node><Animation clips="pulse" playOnEnable="true">
    <ParticleSystem sprite="CommonAtlas/dot" burst="9" rate="50" loop="true" life="0.3 1.4"/>
    </Animation></Node>)",
                               "Test")
                   .Instantiate();
  Tweens::Sequence(root)
      .Append(Tweens::LocalMoveX(root, 50, 0.3F))
      .AppendCallback([] {})
      .Append(Tweens::Scale(root, 2, 0.3F))
      .Yoyo();
  DrawList list;
  // Reserved outside the counted part, so that growth of the list itself is not charged to the
  // frames.
  list.reserve(200);
  RunFrames();

  const int allocations = AllocationsOf([&list] {
    for (int frame = 0; frame < 300; ++frame) {
      RunFrames();
      Stage::LayOut();
      Stage::Paint(list);
    }
  });
  EXPECT_EQ(allocations, 0);
  // Guards against a count of zero that comes merely from nothing being drawn.
  EXPECT_FALSE(list.empty());
}

}  // namespace
}  // namespace dl::test
