/*
 * Checks that a `TaskManager` shares four workers among its tasks and frees a worker however its
 * task ends. `Job` writes its life into `story`, one letter per event, and takes one frame per
 * step, so a test runs some frames and reads how far each job came. Thread tasks and the ids of
 * `CoroutineManager` are tested at the end.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene_object.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/tasks/task_manager.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using Status = CoroutineTask::Status;

/// Notes R for `Run`, a point for each step, and F or C for its end.
struct Job : CoroutineTask {
  explicit Job(int steps) : steps(steps) {}

  // This is no coroutine itself, so R is noted at the call, before the returned routine takes a
  // step.
  Routine Run() override {
    story += 'R';
    return Steps();
  }
  Routine Steps() {
    if (steps < 0) throw Exception("the job broke");
    for (int i = 0; i < steps; ++i) {
      story += '.';
      co_yield Wait::NextFrame();
    }
  }
  void OnFinished() override { story += 'F'; }
  void OnCanceled() override { story += 'C'; }

  int steps;
  std::string story;
};

class TaskPool : public testing::Test {
 protected:
  std::shared_ptr<Job> Queue(int steps) {
    auto job = std::make_shared<Job>(steps);
    manager.RunTask(job);
    return job;
  }

  TaskManager manager{SceneObject::Create("Host").AddComponent<Component>()};
};

TEST_F(TaskPool, RunsFourAtOnceInArrivalOrder) {
  // The second round shows that workers can be used again after the queue has run dry.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::shared_ptr<Job>> jobs;
    for (const int steps : {9, 1, 9, 3, 9, 9}) jobs.push_back(Queue(steps));
    EXPECT_EQ(jobs[3]->CurStatus(), Status::Running);
    EXPECT_EQ(jobs[3]->story, "");
    EXPECT_EQ(jobs[4]->CurStatus(), Status::Waiting);

    // Job 1 has a single step and ends within two frames. Its worker goes to job 4, the first in
    // the queue, while job 5 waits on.
    test::RunFrames(2);
    EXPECT_EQ(jobs[1]->story, "R.F");
    EXPECT_EQ(jobs[4]->CurStatus(), Status::Running);
    EXPECT_EQ(jobs[5]->CurStatus(), Status::Waiting);

    test::RunFrames(20);
    for (const auto& job : jobs) EXPECT_EQ(job->CurStatus(), Status::Finished);
  }
}

TEST_F(TaskPool, PausesAndCancelsBetweenSteps) {
  const auto resumed = Queue(2);
  const auto cancelled = Queue(2);
  // These two take the remaining workers, so that the next job has to queue.
  Queue(2);
  Queue(2);
  const auto queued = Queue(2);
  queued->Cancel();
  test::RunFrames();
  resumed->Pause();
  cancelled->Pause();
  test::RunFrames(5);
  EXPECT_EQ(resumed->story, "R.");

  resumed->Resume();
  cancelled->Cancel();
  test::RunFrames(5);
  EXPECT_EQ(resumed->story, "R..F");
  EXPECT_EQ(cancelled->story, "R.C");
  EXPECT_EQ(cancelled->CurStatus(), Status::Cancelled);
  // A job cancelled in the queue still has `Run` called once a worker takes it, but ends before
  // its first step.
  EXPECT_EQ(queued->story, "RC");
}

TEST_F(TaskPool, ATaskThatThrowsFreesItsWorker) {
  const auto broken = Queue(-1);
  // Four broken jobs hold all the workers, so the sound one gets its turn only if a failure frees
  // them.
  for (int i = 0; i < 3; ++i) Queue(-1);
  const auto sound = Queue(1);
  test::RunFrames(5);
  EXPECT_EQ(broken->story, "R");
  EXPECT_EQ(sound->story, "R.F");
  EXPECT_EQ(test::TakeComplaints("the job broke"), 4);
}

TEST_F(TaskPool, AThreadTaskRunsElsewhereAndReportsOnTheMainThread) {
  struct Errand : ThreadTask {
    bool Run() override {
      ranOn = std::this_thread::get_id();
      return true;
    }
    void OnFinished() override { reportedOn = std::this_thread::get_id(); }
    std::thread::id ranOn, reportedOn;
  };
  const auto errand = std::make_shared<Errand>();
  manager.RunTask(errand);
  while (!errand->Finished()) std::this_thread::yield();
  // The task counts as finished without a frame having run, but `OnFinished` waits for a frame on
  // the main thread.
  test::RunFrames();

  EXPECT_NE(errand->ranOn, std::this_thread::get_id());
  EXPECT_EQ(errand->reportedOn, std::this_thread::get_id());
  EXPECT_EQ(test::FailureOf([&] { manager.RunTask(errand); }), "Task has been finished !");
}

TEST(CoroutineManager, AnIdNamesOneRoutineAtATime) {
  Job job(9);
  const RoutineHandle nameless = CoroutineManager::Create(job.Steps());
  const RoutineHandle first = CoroutineManager::Create("", job.Steps());
  // Starting a routine under an id in use stops the one that had it.
  const RoutineHandle second = CoroutineManager::Create("", job.Steps());
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());

  CoroutineManager::Stop("");
  EXPECT_FALSE(second.IsRunning());
  EXPECT_TRUE(nameless.IsRunning());
}

}  // namespace
}  // namespace dl
