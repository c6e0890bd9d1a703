/*
 * Runs tweens and sequences over simulated time and checks the values they leave on scene objects
 * and the order of their callbacks. The fixture has a page with one child, the piece. Sequences
 * belong to the page while their steps move the piece, so killing a target and destroying an owner
 * can be told apart. Note adds a mark to a shared string, which serves as the record of what was
 * called and when.
 */
#include "engine/motion/tween.h"

#include <gmock/gmock.h>

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/widgets/canvas_group.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

constexpr float kClose = 0.01F;

class Tweening : public testing::Test {
 protected:
  float X() const { return piece.LocalPosition().x; }
  // Linear easing keeps positions easy to work out: halfway through a slide from 0 to 100 the
  // piece is at 50.
  Tween SlideTo(float x, float seconds) {
    return Tweens::LocalMoveX(piece, x, seconds).Eased(Ease::Linear);
  }
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  SceneObject& page = SceneObject::Create("page");
  SceneObject& piece = SceneObject::Create("piece", &page);
  std::string notes;
};

TEST_F(Tweening, StartsFromWhereTheTargetIsAfterTheDelayAndEndsExactlyOnTime) {
  auto& group = piece.AddComponent<CanvasGroup>();
  const Tween fade = Tweens::Fade(group, 0.9F, 0.4F).Delay(0.2F).OnComplete(Note('!'));
  RunSeconds(0.1);
  // Set during the delay, so the fade has to start from 0.1. Halfway through it the alpha is 0.7,
  // three quarters of the way to 0.9, because the default easing is not linear.
  group.SetAlpha(0.1F);
  RunSeconds(0.3);
  EXPECT_NEAR(group.Alpha(), 0.7, kClose);
  RunSeconds(0.2);
  EXPECT_EQ(group.Alpha(), 0.9F);
  EXPECT_FALSE(fade.IsActive());

  // The handle outlives its tween. Looping or killing a finished one must neither restart it nor
  // complete it again.
  fade.Loop().Kill();
  RunSeconds(1);
  EXPECT_EQ(notes, "!");
}

TEST_F(Tweening, ASequenceRunsEveryStepInOrderEvenInOneLongFrame) {
  // One round lasts 4 ms: the slide takes 2, the interval 2, and the inserted slide runs from 3 to
  // 4. Both rounds fit in a single frame. The scale ends before the first slide, yet b is noted
  // before c, since both start at 0 and the slide was added first.
  Tweens::Sequence(page)
      .Append(SlideTo(10, 0.002F).OnComplete(Note('b')))
      .Join(Tweens::Scale(piece, 2, 0.001F).OnComplete(Note('c')))
      .AppendInterval(0.002F)
      .AppendCallback(Note('d'))
      .Insert(0.003F, SlideTo(30, 0.001F))
      .Loop(2)
      .OnComplete(Note('!'));
  RunFrames();
  EXPECT_EQ(notes, "bcdbcd!");
  EXPECT_EQ(X(), 30);
  EXPECT_EQ(piece.Scale().x, 2);
}

TEST_F(Tweening, AYoyoSequenceRetracesItsStepsAndCallsBackOnlyForwards) {
  Tweens::Sequence(page)
      .AppendCallback(Note('a'))
      .Append(SlideTo(100, 1))
      .Append(SlideTo(40, 1).OnComplete(Note('b')))
      .Yoyo();
  // Samples every half second: 0 to 100 to 40 in two seconds, then the same way back, then
  // forwards again. The marks are a at the start, b at 2 s, none on the way back, and a again at 4
  // s.
  for (const float expected : {50, 100, 70, 40, 70, 100, 50, 0, 50, 100, 70}) {
    RunSeconds(0.5);
    EXPECT_NEAR(X(), expected, kClose);
  }
  EXPECT_EQ(notes, "aba");
  EXPECT_THROW(Tweens::Sequence(page).Append(SlideTo(1, 1).Loop()), Exception);
}

TEST_F(Tweening, KillingByTargetReachesIntoSequencesAndSparesOthers) {
  Tweens::Sequence(page).Append(SlideTo(100, 1).OnComplete(Note('x'))).AppendCallback(Note('a'));
  RunSeconds(0.5);
  // Takes the slide out of a sequence that belongs to the page. The piece stays at 50 without
  // noting x, while the sequence goes on to its own callback.
  Tweens::Kill(piece);
  RunSeconds(1);
  EXPECT_NEAR(X(), 50, kClose);
  EXPECT_EQ(notes, "a");
}

TEST_F(Tweening, ACallbackMayThrowStartTweensOrDestroyTheOwner) {
  // The exception is logged as a complaint and the next callback still runs.
  Tweens::Sequence(page)
      .AppendCallback([] { throw Exception("out of tune"); })
      .AppendCallback([this] {
        // Starts many tweens while the running ones are being stepped through, so their storage
        // may grow in the middle of a step. Destroying the page then takes the piece with it, and
        // no x may follow.
        for (int i = 0; i < 100; ++i) SlideTo(1, 1).OnComplete(Note('x'));
        notes += 'a';
        page.Destroy();
      })
      .AppendCallback(Note('x'));
  RunSeconds(2);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(TakeComplaints("out of tune"), 1);
}

TEST_F(Tweening, NothingIsRedrawnForHiddenTargetsOrDuringAPause) {
  Tweens::WorldMove(piece, {5, 5}, 0.2F).Yoyo();
  Tweens::Fade(piece.AddComponent<CanvasGroup>(), 0, 0.2F).Yoyo();
  piece.SetActive(false);
  Tweens::Sequence(page).Append(Tweens::Rotate(page, 90, 0.1F)).AppendInterval(5).Loop();
  RunSeconds(0.1);
  // Read once the rotation is over. The following second lies within the 5 second interval, and
  // the two endless tweens act on a hidden piece, so nothing visible changes.
  const auto revision = Scene::Revision();
  RunSeconds(1);
  EXPECT_EQ(Scene::Revision(), revision);
}

}  // namespace
}  // namespace dl::test
