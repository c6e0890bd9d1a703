/*
 * Checks the pass that updates registered objects and the timers that run on it. `RunPasses` calls
 * `UpdateManager` directly, while the `Timers` fixture hooks it to the start of a frame, so that
 * running frames or seconds also fires timers. Callbacks append letters to `fired`, which gives
 * both the order and the number of firings.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/frame.h"
#include "foundation/timer_manager.h"
#include "foundation/update_manager.h"
#include "support/failure.h"
#include "support/frames.h"

namespace dl {
namespace {

using test::FailureOf;

struct Ticker : IUpdatable {
  void Update() override {
    ++ticks;
    if (onTick) onTick();
  }
  int ticks = 0;
  std::function<void()> onTick;
};

void RunPasses(int count) {
  for (int i = 0; i < count; ++i) UpdateManager::Update();
}

TEST(UpdateManager, AppliesRemovalsAndThenAdditionsAtTheEndOfAPass) {
  Ticker ticker;
  UpdateManager::Add(ticker);
  UpdateManager::Add(ticker);
  // Requests wait for the end of the pass, where removals go first. This one finds nothing to
  // remove, and the two additions then count as one: no tick in pass 1, one in pass 2.
  UpdateManager::Remove(ticker);
  RunPasses(1);
  EXPECT_EQ(ticker.ticks, 0);
  RunPasses(1);
  EXPECT_EQ(ticker.ticks, 1);

  UpdateManager::Remove(ticker);
  // The removal too waits for the end of a pass, so the first of these three still ticks.
  RunPasses(3);
  EXPECT_EQ(ticker.ticks, 2);
}

TEST(UpdateManager, ForgetsAnObjectThatIsDestroyedDuringAPass) {
  Ticker first;
  auto second = std::make_unique<Ticker>();
  UpdateManager::Add(first);
  UpdateManager::Add(*second);
  // Pass 1 registers both; pass 2 destroys `second` while the list is being walked, which must
  // leave the walk intact.
  first.onTick = [&] { second.reset(); };
  RunPasses(3);
  EXPECT_EQ(first.ticks, 2);
}

class Timers : public testing::Test {
 protected:
  void SetUp() override { Frame::Began().Add(UpdateManager::Update); }

  auto Note(char letter) {
    return [this, letter] { fired += letter; };
  }

  TimerManager& timers = TimerManager::Stuff();
  std::string fired;
};

TEST_F(Timers, ADelayOfZeroFiresAtOnceAndBadDelaysAreRefused) {
  timers.ScheduleTimer(0, Note('a'));
  EXPECT_TRUE(TimerManagerExtension::DelayAsync(timers, 0).Result());
  EXPECT_EQ(FailureOf([&] { timers.ScheduleTimer(0, Note('b'), true); }),
            "can not be loop while delay is 0");
  EXPECT_EQ(FailureOf([&] { timers.ScheduleTimer(-1, Note('c'), true); }),
            "delay must be not negative");
  test::RunSeconds(1);
  EXPECT_EQ(fired, "a");
}

TEST_F(Timers, ALoopFiresAtOnceAndCatchesUpByOneFiringAFrame) {
  timers.ScheduleTimer(1, Note('a'), true);
  EXPECT_EQ(fired.size(), 1);
  test::RunSeconds(2.1);
  EXPECT_EQ(fired.size(), 3);

  // The loop has fired at 0, 1 and 2 seconds. The jump makes seconds 3 to 12 due, ten firings at
  // one a frame: four frames give 3 + 4 = 7, and the next sixteen only the six that are left, 13.
  Clock::Advance(10);
  test::RunFrames(4);
  EXPECT_EQ(fired.size(), 7);
  test::RunFrames(16);
  EXPECT_EQ(fired.size(), 13);
}

TEST_F(Timers, PausingTakesTheLatestOfANameAndRemovingTakesAll) {
  timers.ScheduleTimer(1, Note('a'), false, "twin");
  timers.ScheduleTimer(1, Note('b'), false, "twin");
  // This pauses b alone. Time spent paused does not count, so b still needs its full second after
  // `Resume`.
  timers.Puase("twin");
  test::RunSeconds(2);
  timers.Resume("twin");
  test::RunSeconds(0.9);
  EXPECT_EQ(fired, "a");
  test::RunSeconds(0.2);
  EXPECT_EQ(fired, "ab");

  timers.ScheduleTimer(1, Note('c'), false, "twin");
  timers.ScheduleTimer(1, Note('d'), false, "twin");
  const Task<bool> delay = TimerManagerExtension::DelayAsync(timers, 2);
  timers.Remove("twin");
  EXPECT_TRUE(test::Await(delay));
  EXPECT_EQ(fired, "ab");
}

TEST_F(Timers, ACallbackMayScheduleOrDropTimers) {
  timers.ScheduleTimer(1, Note('a'));
  // Both timers fall due together, and this one, though added later, must run first to drop a. The
  // timer it then adds must survive the clearing.
  timers.ScheduleTimer(1, [&] {
    timers.RemoveAll();
    timers.ScheduleTimer(0.5F, Note('b'));
  });
  test::RunSeconds(2);
  EXPECT_EQ(fired, "b");
}

TEST_F(Timers, ATimerWhoseCallbackThrowsIsStillDue) {
  timers.ScheduleTimer(1, [&] {
    fired += 'a';
    if (fired == "a") throw Exception("not yet");
  });
  RunPasses(1);
  Clock::Advance(2);
  EXPECT_THROW(UpdateManager::Update(), Exception);
  // The throw left the timer due, so it fires once more and, having returned normally, is gone for
  // the later passes.
  RunPasses(3);
  EXPECT_EQ(fired, "aa");
}

}  // namespace
}  // namespace dl
