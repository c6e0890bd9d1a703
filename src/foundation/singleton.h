/// The base of a component that has one instance, under the scene object "Systems". The first
/// instance wins, and none is made once the application is quitting.
#pragma once

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/type_name.h"

namespace dl {

template <class T>
class Singleton : public Component {
 public:
  /// The instance, made on demand. Throws `NullReferenceException` where `GetInstance` gives null.
  static T& ins() {
    if (!instance_) CreateSingleton();
    return *instance_;
  }
  /// Null when the application is quitting and the instance has gone.
  static T* GetInstance() {
    if (!instance_) CreateSingleton();
    return instance_.Get();
  }
  static T* Ptr() { return GetInstance(); }
  static bool HasInstance() { return static_cast<bool>(instance_); }

  static SceneObject& GetRoot() {
    if (!root_) root_ = Scene::Find(kRootName);
    if (!root_) root_ = SceneObject::Create(kRootName);
    return *root_;
  }

  static void CreateSingleton() {
    if (!quitting_) SceneObject::Create(TypeName<T>(), &GetRoot()).template AddComponent<T>();
  }

  virtual void OnDestroyThis() {
    Dispose();
    instance_ = nullptr;
    Object().Destroy();
  }

 protected:
  virtual void ApplicationQuit() { quitting_ = true; }
  /// Called once, on the instance that wins. Subclasses use it in place of `Awake`.
  virtual void Init() {}
  virtual void Dispose() {}

 private:
  static constexpr const char* kRootName = "Systems";

  void Awake() final {
    T* const self = dynamic_cast<T*>(this);
    if (!self) Log::Error(TypeName(typeid(*this)) + " is not a " + TypeName<T>());
    if (!self || instance_) {
      Object().Destroy();
      return;
    }
    instance_ = self;
    Object().TopAncestor().KeepAcrossScenes();
    Init();
  }

  void OnApplicationQuit() final { ApplicationQuit(); }

  static inline Ref<SceneObject> root_;
  static inline Ref<T> instance_;
  static inline bool quitting_ = false;
};

}  // namespace dl
