/*
 * Checks the scene tree and what lives on it: the order of component callbacks, lookup and
 * loading, layout, routines and events. Recorder and some listeners append to one shared string,
 * so a single comparison covers both which calls came and in what order. Several tests destroy or
 * change things from inside a callback, when the engine is still walking over them.
 */
#include "engine/scene.h"

#include <gmock/gmock.h>

#include "engine/event.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

// Comparisons take the whole string, so tests empty it with std::exchange between stages.
std::string calls;

struct Recorder : Component {
  void Awake() override { calls += "awake "; }
  void OnEnable() override { calls += "enable "; }
  void Start() override { calls += "start "; }
  void Update() override { calls += "update "; }
  void OnDisable() override { calls += "disable "; }
  void OnDestroy() override { calls += "destroy "; }
};

// Destroys its own tree and then still uses itself, so a component has to stay alive until its
// callback has returned.
struct Reckless : Component {
  void Update() override {
    Object().Parent()->Destroy();
    throw Exception("still here: " + Name());
  }
};

// Counts before it waits, so the first step is already taken when the routine starts.
Routine Count(int& steps) {
  for (;;) {
    ++steps;
    co_yield Wait::Seconds(1);
  }
}

TEST(Scene, ComponentsFollowTheirAncestorsThroughTheLifecycle) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  const Ref<Recorder> recorder = SceneObject::Create("child", &parent).AddComponent<Recorder>();
  RunFrames();
  // Under an inactive parent a component is woken but neither enabled nor started.
  EXPECT_EQ(std::exchange(calls, ""), "awake ");

  for (int i = 0; i < 2; ++i) {
    parent.SetActive(true);
    RunFrames();
    parent.SetActive(false);
  }
  // Start comes only in the first round; enabling again goes straight on to updates.
  EXPECT_EQ(std::exchange(calls, ""), "enable start update disable enable update disable ");

  parent.SetActive(true);
  parent.Destroy();
  // No frame ran after the activation, so there is no update, and the component is disabled before
  // it is destroyed.
  EXPECT_EQ(calls, "enable disable destroy ");
  EXPECT_FALSE(recorder);
  EXPECT_THROW(recorder->Name(), NullReferenceException);
}

TEST(Scene, ACallbackMayDestroyItsOwnTreeAndThrow) {
  SceneObject::Create("child", &SceneObject::Create("parent")).AddComponent<Reckless>();
  SceneObject::Create("other").AddComponent<Recorder>();
  RunFrames(2);
  EXPECT_EQ(TakeComplaints("Exception: still here: child"), 1);
  // The other object gets both of its updates, although the component before it threw in the first
  // frame.
  EXPECT_EQ(calls, "awake enable start update update ");
  EXPECT_EQ(Scene::Find("child"), nullptr);
}

TEST(Scene, FindsActiveObjectsByTheEndOfTheirPathAndKeepsOnlyMarkedOnesAcrossLoads) {
  SceneObject& kept = SceneObject::Create("kept");
  kept.KeepAcrossScenes();
  SceneObject::Create("leaf", &kept).SetActive(false);
  SceneObject& leaf = SceneObject::Create("leaf", &SceneObject::Create("passing"));
  EXPECT_EQ(Scene::Find("leaf"), &leaf);
  EXPECT_EQ(Scene::Find("passing/leaf"), &leaf);
  // Scene::Find skips inactive objects, whereas a search from the parent still finds them.
  EXPECT_EQ(Scene::Find("kept/leaf"), nullptr);
  EXPECT_NE(kept.Find("leaf"), nullptr);

  EXPECT_THROW(Scene::Load("Missing"), Exception);
  Resources::Provide("Scenes/Next.xml", "<Node/>");
  Await(Scene::LoadAsync("Next"));
  EXPECT_EQ(Scene::Find("passing"), nullptr);
  EXPECT_EQ(Scene::Find("kept"), &kept);
  EXPECT_NE(Scene::Find("Next"), nullptr);
}

TEST(Scene, RectanglesStretchWithTheirAnchorsAndMapToTheWorld) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPlacement({.sizeDelta = {400, 200}, .scale = {2, 2}});
  SceneObject& bar = SceneObject::Create("bar", &parent);
  bar.SetPlacement({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0, 1}});
  // The bar stretches across the parent's width, giving 400 - 10 - 30 = 360. Both vertical anchors
  // are at the top, so its height is 25 - 5 = 20. Its top left pivot lies at -200 + 10 = -190 and
  // 100 - 5 = 95 from the centre.
  bar.SetInsets({.left = 10, .top = 5, .right = 30, .bottom = -25});
  EXPECT_EQ(bar.Size(), (Vec2{360, 20}));
  EXPECT_EQ(bar.LocalPosition(), (Vec2{-190, 95}));
  // The parent doubles its children: with its centre at 375, 667 the left edge is 375 - 380 = -5,
  // the top 667 + 190 = 857 and the bottom 40 lower, at 817.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-5, 817}, {720, 40}}));

  bar.SetWorldPosition({375, 667});
  EXPECT_EQ(bar.LocalPosition(), Vec2{});
}

TEST(Routine, RunsItsFirstStepAtOnceAndStopsWithItsObject) {
  auto& host = SceneObject::Create("host").AddComponent<Component>();
  int named = 0;
  int nameless = 0;
  host.StartRoutine("count", Count(named));
  const RoutineHandle handle = host.StartRoutine(Count(nameless));
  RunSeconds(1);
  host.StopRoutine("count");
  RunSeconds(1);
  host.SetShown(false);
  host.SetShown(true);
  RunSeconds(2);
  // The named routine counts at 0 and 1 seconds, then is stopped. The other also counts at 2
  // seconds; hiding its component ends it, and showing it again does not bring it back.
  EXPECT_EQ(named, 2);
  EXPECT_EQ(nameless, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, ARepeatingCallNeitherDriftsNorEndsOnAFailure) {
  auto& host = SceneObject::Create("host").AddComponent<Component>();
  int ticks = 0;
  host.InvokeRepeating("tick", 0, 0.25F, [&] {
    if (++ticks == 2) throw Exception("second tick");
  });
  RunSeconds(10);
  host.CancelInvoke("tick");
  RunSeconds(1);
  // Calls at 0, 0.25 and so on up to 10 seconds make 41. Any drift would lose the last, and the
  // throwing second call still counts.
  EXPECT_EQ(ticks, 41);
  EXPECT_EQ(TakeComplaints("second tick"), 1);
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
  Event<int> event;
  SceneObject& owner = SceneObject::Create("owner");
  // Declared ahead because the first listener captures it by reference before it has its value.
  Subscription second{};
  const Subscription first = event.Add([&](int) {
    event.Remove(second);
    event.Add([](int n) { calls += "late" + std::to_string(n); });
  });
  second = event.Add([](int) { calls += "removed "; });
  event.Add(owner, [](int n) { calls += "owned" + std::to_string(n) + " "; });

  // A listener removed during the round is no longer called, and one added during it has to wait
  // for the next.
  event(1);
  event.Remove(first);
  owner.Destroy();
  event(2);
  EXPECT_EQ(calls, "owned1 late2");
}

TEST(Resources, APathCannotLeaveTheFolder) {
  EXPECT_FALSE(Resources::LoadFile("../CMakeLists.txt"));
  EXPECT_FALSE(Resources::LoadFile("/etc/passwd"));
}

}  // namespace
}  // namespace dl::test
