/*
 * Keeps the tree of objects: each parent owns its children through unique pointers, and a move or
 * a destruction passes that ownership through Detach. Changes of activity or place in the tree end
 * in SyncRunning, which lets every component below compare itself with the new state. Callbacks
 * may change the tree, so they run over a list of components gathered beforehand, and destroyed
 * objects are handed to Scene instead of being freed on the spot.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/strings.h"
#include "engine/type_name.h"

namespace dl {

SceneObject& SceneObject::Root() {
  // Never deleted, so it is still there while other statics are destroyed at exit.
  static SceneObject* const root = [] {
    auto* const object = new SceneObject({});
    object->placement_ = {.pivot = {0, 0}, .sizeDelta = Scene::kDesignSize};
    return object;
  }();
  return *root;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  if (!parent) parent = &Root();
  if (parent->destroyed_) ThrowEmptyReference();
  SceneObject& object = *parent->children_.emplace_back(new SceneObject(std::move(name)));
  object.parent_ = parent;
  Scene::Invalidate();
  return object;
}

void SceneObject::Destroy() {
  if (destroyed_) return;
  // Marked first, so that nothing can be moved out of the tree, or destroyed twice, from a
  // callback.
  ForEachObject([](SceneObject& object) { object.destroyed_ = true; });
  // ActiveInHierarchy is now false throughout the tree, and components learn of that before End.
  // EndLife waits until both rounds of callbacks are over.
  SyncRunning();
  ForEachComponent(&Component::End);
  ForEachObject([](SceneObject& object) {
    for (const auto& component : object.components_) component->EndLife();
    object.EndLife();
  });
  Scene::FreeAtEndOfFrame(Detach());
}

std::string SceneObject::Path() const {
  return Parent() ? parent_->Path() + "/" + name_ : name_;
}

bool SceneObject::ActiveInHierarchy() const {
  // The climb includes the root. The object's own destroyed_ flag keeps the answer false after
  // Detach has cut it off from its ancestors.
  return activeSelf_ && !destroyed_ && (!parent_ || parent_->ActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
  if (Scene::Change(activeSelf_, active)) SyncRunning();
}

SceneObject* SceneObject::Parent() const {
  return parent_ == &Root() ? nullptr : parent_;
}

SceneObject& SceneObject::TopAncestor() {
  return Parent() ? parent_->TopAncestor() : *this;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
  return this == &other || (parent_ && parent_->IsWithin(other));
}

void SceneObject::SetParent(SceneObject* parent) {
  if (!parent) parent = &Root();
  // All checks come before Detach, so a refused move leaves the tree as it was. Without the
  // IsWithin check, an object could end up owning itself through its own descendant.
  if (destroyed_ || parent->destroyed_) ThrowEmptyReference();
  if (parent->IsWithin(*this)) throw Exception(Path() + " cannot be put inside itself");
  // Read before Detach, which clears parent_ and with it the influence of the old ancestors.
  // Components are synced only if the move changed the answer, as when an object goes from a
  // hidden page to a shown one.
  const bool wasActive = ActiveInHierarchy();
  auto self = Detach();
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  if (wasActive != ActiveInHierarchy()) SyncRunning();
}

void SceneObject::SetParentInPlace(SceneObject* parent) {
  // Must be read while the old parent still applies. Only the position is carried over, not the
  // scale or rotation inherited from the old ancestors.
  const Vec2 position = WorldPosition();
  SetParent(parent);
  SetWorldPosition(position);
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Exception(Path() + " has no child " + std::to_string(index));
  }
  return *children_[index];
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const List& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) -
                          siblings.begin());
}

// The index counts places among the other siblings, since the object is taken out first. With A,
// B, C, giving A the index 3 leaves two children, clamps to 2 and yields B, C, A. SetAsLastSibling
// relies on that clamp.
void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  SceneObject* const parent = parent_;
  auto self = Detach();
  parent_ = parent;
  const int place = std::clamp(index, 0, parent->ChildCount());
  parent->children_.insert(parent->children_.begin() + place, std::move(self));
}

void SceneObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

SceneObject* SceneObject::Find(std::string_view path) {
  SceneObject* object = this;
  // Only the first child of each name is followed, with no way back to a later namesake. An empty
  // path is one empty name, so it looks for a nameless child and does not return this object.
  for (const std::string_view name : Split(path, "/")) {
    const auto child = std::ranges::find(object->children_, name, &SceneObject::name_);
    if (child == object->children_.end()) return nullptr;
    object = child->get();
  }
  return object;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  if (destroyed_) ThrowEmptyReference();
  component->object_ = this;
  Scene::Invalidate();
  return *components_.emplace_back(std::move(component));
}

void SceneObject::WakeAll() {
  // Gathered before the first Wake, so components may add objects or components while waking.
  std::vector<Component*> childrenFirst;
  const auto collect = [&childrenFirst](const auto& self, const SceneObject& object) -> void {
    for (const auto& child : object.children_) self(self, *child);
    for (const auto& component : object.components_) childrenFirst.push_back(component.get());
  };
  collect(collect, *this);
  for (Component* const component : childrenFirst) component->Wake();
  SyncRunning();
}

void SceneObject::NotifyApplicationQuit() {
  ForEachComponent(&Component::OnApplicationQuit);
}

void SceneObject::Wake(Component& component) {
  component.Wake();
  component.SyncRunning();
}

void SceneObject::SyncRunning() {
  ForEachComponent(&Component::SyncRunning);
}

// Each call uses its own stretch of the shared stack, from begin to end. If an outer visit holds 0
// to 2, a nested one over two components takes 3 and 4, then shrinks the stack back to 3.
// Components added during a visit are not part of it.
void SceneObject::ForEachComponent(void (Component::*visit)()) {
  // One stack serves the visits nested inside visits too, so switching objects allocates nothing.
  static auto& stack = *new std::vector<Component*>();
  const std::size_t begin = stack.size();
  ForEachObject([](SceneObject& object) {
    for (const auto& component : object.components_) stack.push_back(component.get());
  });
  for (std::size_t i = begin, end = stack.size(); i < end; ++i) {
    // The pointer is copied out before the call, because a nested visit may grow the stack and
    // move its storage.
    Guarded([component = stack[i], visit] { (component->*visit)(); });
  }
  stack.resize(begin);
}

// The caller becomes the sole owner, and dropping the result frees the whole subtree. There must
// be a parent; SetSiblingIndex checks for that first.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  Scene::Invalidate();
  return self;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw NullReferenceException(Path() + " has no " + TypeName(type));
}

}  // namespace dl
