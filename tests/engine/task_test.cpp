/*
 * Checks coroutine tasks: how results reach waiters, when failures are logged and what happens
 * when an owner or a source goes away. Doubled awaits another task, so nesting it builds chains,
 * and a CompletionSource lets a test decide when the innermost task ends.
 */
#include "engine/task.h"

#include <gmock/gmock.h>

#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

class OutOfDice : public Exception {
  using Exception::Exception;
};

Task<int> Doubled(Task<int> number) {
  co_return 2 * co_await number;
}

Task<> FailAfter(float seconds) {
  co_await Delay(seconds);
  throw OutOfDice("none left");
}

struct Waiter : Component {
  // The coroutine keeps its own copy of seen, so the pointer's use count shows whether its frame
  // still exists.
  Task<int> WaitFor(Task<int> number, std::shared_ptr<int> seen) {
    *seen = co_await number;
    co_return *seen;
  }
};

TEST(Task, WaitersGoOnTheMomentTheFirstOutcomeIsSet) {
  const CompletionSource<int> source;
  const Task<int> once = Doubled(source.GetTask());
  const Task<int> twice = Doubled(Doubled(source.GetTask()));
  EXPECT_FALSE(once.IsDone());

  source.SetResult(3);
  // The second result is ignored: the tasks keep 2 * 3 = 6 and 2 * 2 * 3 = 12.
  source.SetResult(4);
  EXPECT_EQ(once.Result(), 6);
  EXPECT_EQ(twice.Result(), 12);
  EXPECT_EQ(Doubled(source.GetTask()).Result(), 6);
}

TEST(Task, OnlyAFailureThatNobodySawIsLogged) {
  EXPECT_THROW(Await(FailAfter(0)), OutOfDice);
  FailAfter(0).IgnoreFailure();
  FailAfter(1);
  RunSeconds(0.98);
  // An empty pattern matches any complaint, so this also shows that the awaited and the ignored
  // failure were not logged.
  EXPECT_EQ(TakeComplaints(""), 0);
  RunFrames();
  EXPECT_EQ(TakeComplaints("OutOfDice: none left"), 1);
}

TEST(Task, AComponentsTaskIsDroppedWithItAndUnwindsItsWaitersQuietly) {
  const CompletionSource<int> source;
  const auto seen = std::make_shared<int>(0);
  SceneObject& object = SceneObject::Create("waiter");
  const Task<int> outer = Doubled(object.AddComponent<Waiter>().WaitFor(source.GetTask(), seen));

  object.Destroy();
  RunFrames();
  // Completing the source after the component is gone must not resume its coroutine, so seen stays
  // 0. A use count of 1 then shows that the frame was freed.
  source.SetResult(5);
  EXPECT_EQ(*seen, 0);
  EXPECT_EQ(seen.use_count(), 1);
  EXPECT_THROW(Await(outer), TaskDroppedException);
}

TEST(Task, AnAbandonedSourceReleasesItsWaiters) {
  // The source is a temporary, destroyed at the end of this statement without ever setting a
  // result.
  const Task<int> task = Doubled(CompletionSource<int>().GetTask());
  EXPECT_THROW(Await(task), TaskDroppedException);
}

}  // namespace
}  // namespace dl::test
