/*
 * Searches, replaces and frees the objects below SceneObject::Root(), and counts visible changes.
 * Each Invalidate bumps one counter, and the layout and the frame loop compare it with the value
 * they last handled. Destroyed objects are parked in the same state until FreeDestroyed, so
 * pointers to them outlast the callbacks of the frame.
 */
#include "engine/scene.h"

#include <vector>

#include "engine/immortal.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"

namespace dl::Scene {
namespace {

struct State {
  std::string currentPath;
  // Starts above the 0 that Stage::LayOut and Screen::Run begin with, so the first frame counts as
  // changed.
  std::uint64_t revision = 1;
  SceneObject::List destroyed;
};

}  // namespace

SceneObject* Find(std::string_view path) {
  return path.empty() ? nullptr : Find(SceneObject::Root(), path);
}

SceneObject* Find(SceneObject& tree, std::string_view path) {
  if (!tree.ActiveSelf()) return nullptr;
  if (PathEndsWith(tree, path)) return &tree;
  for (const auto& child : tree.Children()) {
    if (SceneObject* const found = Find(*child, path)) return found;
  }
  return nullptr;
}

bool PathEndsWith(const SceneObject& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // "Page/Lamp" fits an object Lamp whose parent fits "Page". Parent() is null at the top level,
  // so the nameless root never takes part.
  return object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

void Load(const std::string& name) {
  const std::string path = "Scenes/" + name;
  const Template scene = Template::Load(path);
  if (!scene) throw Exception("there is no scene " + path);

  // Collected first, because Destroy takes the object out of the very list being walked.
  std::vector<SceneObject*> leaving;
  for (const auto& object : SceneObject::Root().Children()) {
    if (!object->IsKeptAcrossScenes()) leaving.push_back(object.get());
  }
  for (SceneObject* const object : leaving) object->Destroy();
  Immortal<State>().currentPath = path;
  scene.Instantiate();
}

// The name is taken by value: a reference could dangle once the coroutine is suspended.
Task<> LoadAsync(std::string name) {
  co_await NextFrame();
  Load(name);
}

const std::string& CurrentPath() {
  return Immortal<State>().currentPath;
}

void NotifyApplicationQuit() {
  SceneObject::Root().NotifyApplicationQuit();
}

Vec2 ScreenSize() {
  return SceneObject::Root().SizeDelta();
}

void SetScreenSize(Vec2 size) {
  SceneObject::Root().SetSizeDelta(size);
}

void Invalidate() {
  ++Immortal<State>().revision;
}

void Invalidate(const SceneObject& owner) {
  if (owner.ActiveInHierarchy()) Invalidate();
}

void Invalidate(const Component& owner) {
  if (owner.IsActiveAndEnabled()) Invalidate();
}

std::uint64_t Revision() {
  return Immortal<State>().revision;
}

void FreeAtEndOfFrame(std::unique_ptr<SceneObject> object) {
  Immortal<State>().destroyed.push_back(std::move(object));
}

void FreeDestroyed() {
  // The list is emptied before the destructors run, so an object handed in meanwhile waits for the
  // next call.
  const auto destroyed = std::exchange(Immortal<State>().destroyed, {});
}

}  // namespace dl::Scene
