/// Behaviour attached to a scene object.
#pragma once

#include <functional>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/ref.h"
#include "engine/routine.h"

/// Lists, inside a component's class, what templates may use: the fields that they set or bind and
/// the methods that they name as handlers. Only the listed fields go into a copy of a live object.
/// A trailing underscore is not part of the name in a template. See docs/templates.md.
#define DL_COMPONENT(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (), (), (__VA_ARGS__))

namespace dl {

class SceneObject;

/// An exception in any of the lifecycle calls is logged, and the game goes on.
class Component : public Referable {
 public:
  /// The object that owns this component. There is none yet inside the constructor.
  SceneObject& Object() const { return *object_; }
  const std::string& Name() const;

  /// Whether the object itself is switched on, and switching it: `label->SetShown(false)`.
  bool IsShown() const;
  void SetShown(bool shown);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the routine's first step at once. It stops when the object is deactivated or destroyed,
  /// and on an inactive object it never starts.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  /// Calls `call` after `delay` seconds (for 0, in the next frame) and then every `interval`,
  /// without drifting. It is a routine of that name, and stops as routines do.
  void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
  void CancelInvoke(const std::string& name) { StopRoutine(name); }

  /// For the frame loop.
  static void StartPending();
  static void UpdateAll();

 protected:
  /// Once, on creation, active or not. Fields are bound, and a template's children are awake.
  virtual void Awake() {}
  /// Whenever the component comes to be enabled on an active object.
  virtual void OnEnable() {}
  /// Once, after the first `OnEnable` and before the first frame in which the object is seen.
  virtual void Start() {}
  /// Every frame while enabled. A class that does not override it is taken off the list.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;

  void Wake();
  /// Makes the `OnEnable` or `OnDisable` call that the present state asks for, if any.
  void SyncRunning();
  void End();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool wantsUpdate_ = true;
  bool listedForUpdate_ = false;
  bool hostedRoutines_ = false;

  BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled_))
};

}  // namespace dl
