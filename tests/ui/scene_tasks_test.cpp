/*
 * Runs scene switches as coroutine tasks and records the current scene each time one completes.
 * The tasks share one lock, so the test checks both that a second switch is refused and that the
 * lock opens again after a failure.
 */
#include "ui/scenes/scene_tasks.h"

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "foundation/tasks/task_manager.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "ui/scenes/scene_stack.h"

namespace dl {
namespace {

TEST(SceneTasks, LoadOneSceneAtATimeAndAlwaysUnlock) {
  Resources::Provide("Scenes/One.xml", "<Node/>");
  Resources::Provide("Scenes/Two.xml", "<Node/>");
  SceneObject& host = SceneObject::Create("host");
  // The task manager hangs on this object, which must therefore survive the scene changes it
  // carries out.
  host.KeepAcrossScenes();
  const TaskManager tasks(host.AddComponent<Component>());
  std::vector<std::string> completedIn;
  const CallBack complete = [&] { completedIn.push_back(SceneStack::currentScenePath()); };
  const auto switchTo = [&](const char* name) {
    TaskManager::CoroutineTask(std::make_shared<SceneSwitchTask>(name, std::any(), complete));
  };

  switchTo("Missing");
  test::RunFrames(10);
  EXPECT_EQ(test::TakeComplaints("Missing"), 1);
  EXPECT_FALSE(SceneTaskCenter::locked());

  switchTo("One");
  // Started while One is loading, so it is refused by the lock and never completes.
  switchTo("Two");
  test::RunFrames(10);
  EXPECT_EQ(test::TakeComplaints("already running.Two"), 1);

  SceneStack::Ins().Push({"Two"});
  // The first step back lands in Two. The second also completes there and does not return to One.
  for (int i = 0; i < 2; ++i) {
    TaskManager::CoroutineTask(std::make_shared<SceneBackTask>(complete));
    test::RunFrames(10);
  }
  EXPECT_THAT(completedIn, testing::ElementsAre("Scenes/One", "Scenes/Two", "Scenes/Two"));
}

}  // namespace
}  // namespace dl
