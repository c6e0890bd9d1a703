/*
 * Drives chains and groups of processes through a `ProcessManager` and checks the order in which
 * they start and end. `Make` wires each process to append to the shared `story`, and `Tick` runs a
 * frame before each update so that time moves on. The tests then compare the whole story, which
 * also shows a start or end that came twice.
 */
#include <gtest/gtest.h>

#include "foundation/process/game_process.h"
#include "foundation/process/process_manager.h"
#include "support/frames.h"

namespace dl {
namespace {

class Processes : public testing::Test {
 protected:
  /// Notes "+name" when it starts and "-name" when it ends.
  std::shared_ptr<GameProcess> Make(const std::string& name, float leastSeconds = 0) {
    auto process = std::make_shared<GameProcess>(leastSeconds);
    process->Data = name;
    process->onStart = [this](const std::any& data) {
      story += "+" + std::any_cast<std::string>(data);
    };
    process->onFinished = [this, name](const std::any&) { story += "-" + name; };
    return process;
  }

  void Tick(int count) {
    for (int i = 0; i < count; ++i) {
      test::RunFrames();
      manager.Update();
    }
  }

  ProcessManager manager;
  std::string story;
};

TEST_F(Processes, AFinishedProcessHandsOverOnceItsLeastTimeHasRun) {
  const auto first = Make("a", 0.5F);
  first->SetNextProcess(Make("b"));
  // The chain ends in b by now, so c lands behind b.
  first->LastProcess().SetNextProcess(Make("c"));
  manager.Speed = 2;
  manager.Add(first);
  // Adding a process again must not start it again: the story holds a single +a.
  manager.Add(first);
  Tick(13);
  EXPECT_EQ(story, "+a");
  Tick(3);
  EXPECT_EQ(story, "+a-a+b-b+c-c");
}

TEST_F(Processes, SubProcessesEndOnceAndHoldTheirParentBack) {
  const auto parent = Make("p");
  const auto quick = Make("a");
  quick->SetNextProcess(Make("b", 1));
  parent->AddConcurrencyProcess(quick);
  int updates = 0;
  parent->onUpdate = [&](const std::any&) { ++updates; };
  manager.Add(parent);

  EXPECT_FALSE(parent->IsFinished());
  Tick(10);
  EXPECT_EQ(story, "+p+a-a+b");
  // p needs no time of its own but waits for b, and goes on updating in every tick meanwhile.
  EXPECT_EQ(updates, 10);
  Tick(50);
  EXPECT_EQ(story, "+p+a-a+b-b-p");
}

TEST_F(Processes, RemovingByIdEndsEveryMatchWithoutItsSuccessor) {
  for (const char* name : {"a", "b"}) {
    const auto process = Make(name);
    process->ID = 7;
    // They never finish by themselves, so only `Remove` can end them.
    process->isFinished = [](const std::any&) { return false; };
    process->SetNextProcess(Make("next"));
    manager.Add(process);
  }
  Tick(2);
  EXPECT_EQ(std::any_cast<std::string>(manager.TryFindFirst(7)->Data), "a");
  manager.Remove(7);
  Tick(2);
  EXPECT_EQ(story, "+a+b-a-b");
  EXPECT_EQ(manager.TryFindFirst(7), nullptr);
}

}  // namespace
}  // namespace dl
