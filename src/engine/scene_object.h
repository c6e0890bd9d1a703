/// A named node of the scene: a rectangle anchored in its parent, with components and children.
///
/// An object owns its children and its components. Everything else holds a `Ref`; a plain pointer
/// or reference is good until the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace dl {

/// Where a rectangle sits in its parent. The anchors are shares of the parent's size, from its
/// bottom-left corner; where they differ, the rectangle stretches with the parent.
struct Placement {
  Vec2 anchorMin{0.5F, 0.5F};
  Vec2 anchorMax{0.5F, 0.5F};
  Vec2 pivot{0.5F,
             0.5F};  ///< The share of its own size about which it is placed, scaled and turned.
  Vec2 anchoredPosition;  ///< From the anchors to the pivot.
  Vec2 sizeDelta;         ///< The size, less the span of the anchors.
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, counter-clockwise.

  bool operator==(const Placement&) const = default;

  /// The rectangle in its own space, whose origin is the pivot.
  Rect RectIn(const Rect& parent) const;
  /// From its own space to the parent's.
  Transform TransformIn(const Rect& parent) const;
  /// Puts the edges at these distances inside the anchors.
  void SetInsets(const Insets& insets);
};

class SceneObject final : public Referable {
 public:
  using List = std::vector<std::unique_ptr<SceneObject>>;

  /// A new active object, last under `parent`, or at the top level of the scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  /// Destroys the object and all below it. References empty at once; the memory stays until the end
  /// of the frame, so a component may destroy its own object.
  void Destroy();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top level down to this object, joined by "/".
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  /// Lets a top-level object outlive scene loads.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }
  bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }

  // The hierarchy. Later siblings are drawn over earlier ones.

  /// Null at the top level.
  SceneObject* Parent() const;
  SceneObject& TopAncestor();
  /// Whether this is `other` or lies below it.
  bool IsWithin(const SceneObject& other) const;
  /// Moves it to the end of the new parent's children, with its placement as it is.
  void SetParent(SceneObject* parent);
  /// The same, but it stays where it is on the screen.
  void SetParentInPlace(SceneObject* parent);

  const List& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const;
  int SiblingIndex() const;
  /// An index past either end stands for that end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  /// The object reached by the child names of a slash-separated path, active or not.
  SceneObject* Find(std::string_view path);

  // Components.

  /// The component is awake, and enabled if the object is active, when this returns.
  template <class T>
  T& AddComponent() {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
    Wake(component);
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* const match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Throws `NullReferenceException` where `GetComponent` gives null.
  template <class T>
  T& Require() const {
    if (auto* const component = GetComponent<T>()) return *component;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAddComponent() {
    auto* const component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    auto* const component = GetComponent<T>();
    return component || !parent_ ? component : parent_->GetComponentInParent<T>();
  }
  /// On this object and all below it, active or not, in drawing order.
  template <class T>
  std::vector<T*> GetComponentsInChildren() {
    std::vector<T*> found;
    ForEachObject([&found](SceneObject& object) {
      if (auto* const component = object.GetComponent<T>()) found.push_back(component);
    });
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Visits this object and all below it, parents first. The visitor leaves the hierarchy alone.
  template <class Visitor>
  void ForEachObject(const Visitor& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEachObject(visit);
  }

  // Placement. Lengths are canvas units; world space is the screen's pixels, from its bottom left.

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  /// For a stretched rectangle; `{}` makes it fill its anchors.
  void SetInsets(const Insets& insets);

  Vec2 AnchoredPosition() const { return placement_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  /// From the parent's pivot to this one's.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);

  Vec2 SizeDelta() const { return placement_.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  /// The real size, stretching included.
  Vec2 Size() const { return LocalRect().size; }
  void SetSize(Vec2 size);

  Vec2 Scale() const { return placement_.scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  float Rotation() const { return placement_.rotation; }
  void SetRotation(float degrees);

  Rect LocalRect() const;
  Transform ToWorld() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  // For the code that builds whole trees, and for the scene.

  /// Adds a component that stays asleep until `WakeAll`.
  Component& Attach(std::unique_ptr<Component> component);
  /// Wakes the sleeping components of this tree, children first, and then enables them.
  void WakeAll();
  void NotifyApplicationQuit();

  /// The nameless object above the top level. It has the size of the screen.
  static SceneObject& Root();

 private:
  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  void Wake(Component& component);
  void SyncRunning();
  /// Visits every component of this tree, while the visitor is free to change the tree.
  void ForEachComponent(void (Component::*visit)());
  std::unique_ptr<SceneObject> Detach();
  Rect ParentRect() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name_;
  SceneObject* parent_ = nullptr;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement placement_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool keptAcrossScenes_ = false;
};

}  // namespace dl
