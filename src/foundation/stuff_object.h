/// The base of a manager that is a component on a scene object named after its class.
#pragma once

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/type_name.h"

namespace dl {

template <class T>
class StuffObject : public Component {
 public:
  /// The instance, found in the scene or else made and kept across scenes. Throws
  /// `NullReferenceException` when an object has the name but not the component.
  static T& Stuff() { return *Resolve(); }
  /// The same, with null in place of the exception.
  static T* TryStuff() { return Resolve().Get(); }

 private:
  static const Ref<T>& Resolve() {
    if (!stuff_) stuff_ = FindOrCreate();
    return stuff_;
  }

  static T* FindOrCreate() {
    if (SceneObject* const found = Scene::Find(TypeName<T>())) return found->GetComponent<T>();
    SceneObject& object = SceneObject::Create(TypeName<T>());
    object.KeepAcrossScenes();
    return &object.AddComponent<T>();
  }

  static inline Ref<T> stuff_;
};

}  // namespace dl
