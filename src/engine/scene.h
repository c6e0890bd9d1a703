/// The one scene: finding its objects, replacing them, and knowing when its picture is stale.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/geometry.h"
#include "engine/task.h"

namespace dl {

class Component;
class SceneObject;

namespace Scene {

/// The canvas that the pages are drawn for, and the screen's size until a window says otherwise.
inline constexpr Vec2 kDesignSize{750, 1334};

/// The first active object with that name, or whose path ends with that slash-separated path.
SceneObject* Find(std::string_view path);
/// The same, within one tree.
SceneObject* Find(SceneObject& tree, std::string_view path);
bool PathEndsWith(const SceneObject& object, std::string_view path);

/// Destroys the top-level objects that are not kept across scenes, then instantiates the template
/// "Scenes/" + name. A missing scene throws before anything is destroyed.
void Load(const std::string& name);
/// The same, in the next frame.
Task<> LoadAsync(std::string name);
/// The resource path of the scene loaded last.
const std::string& CurrentPath();

/// Tells every component that the application is about to end.
void NotifyApplicationQuit();

/// In pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 size);

/// Says that something visible has changed. Nothing is laid out or drawn again without it.
void Invalidate();
/// Grows with every `Invalidate`.
std::uint64_t Revision();

/// Sets a field that shows on screen. Tells whether it changed, and only then invalidates.
template <class T>
bool Change(T& field, std::type_identity_t<T> value) {
  if (field == value) return false;
  field = std::move(value);
  Invalidate();
  return true;
}

/// The same for what shows only with `owner`, an object or a component. While that is hidden
/// nothing is invalidated: showing it again will.
void Invalidate(const SceneObject& owner);
void Invalidate(const Component& owner);
template <class Owner, class T>
bool Change(const Owner& owner, T& field, std::type_identity_t<T> value) {
  if (field == value) return false;
  field = std::move(value);
  Invalidate(owner);
  return true;
}

/// For `SceneObject::Destroy` and the frame loop.
void FreeAtEndOfFrame(std::unique_ptr<SceneObject> object);
void FreeDestroyed();

}  // namespace Scene
}  // namespace dl
