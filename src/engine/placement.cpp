/*
 * Works out rectangles and transforms from anchors, pivot and offsets relative to the parent.
 * `Placement` holds the arithmetic for one level, and `SceneObject` supplies the parent's
 * rectangle by walking up the tree on each read. Setters for position and size solve the same
 * equations backwards and store the result through `Scene::Change`.
 */
#include "engine/scene.h"
#include "engine/scene_object.h"

namespace dl {

// The pivot is the origin: a parent 400 wide, anchors 0 and 1, a size delta of -20 and a pivot of
// 0.5 give a width of 380 starting at -190.
Rect Placement::RectIn(const Rect& parent) const {
  const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
  return {-size * pivot, size};
}

Transform Placement::TransformIn(const Rect& parent) const {
  const Vec2 anchor = parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
  return {anchor + anchoredPosition, scale, rotation};
}

// Measured from the anchors' rectangle. Left 10, right 30 and pivot 0.5 give a size delta of -40
// and a position of 10 - 20 = -10.
void Placement::SetInsets(const Insets& insets) {
  sizeDelta = -insets.Total();
  anchoredPosition = Vec2{insets.left, insets.bottom} + sizeDelta * pivot;
}

void SceneObject::SetPlacement(const Placement& placement) {
  Scene::Change(placement_, placement);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  Scene::Change(placement_.anchorMin, min);
  Scene::Change(placement_.anchorMax, max);
}

void SceneObject::SetPivot(Vec2 pivot) {
  Scene::Change(placement_.pivot, pivot);
}

void SceneObject::SetInsets(const Insets& insets) {
  Placement placement = placement_;
  placement.SetInsets(insets);
  SetPlacement(placement);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  Scene::Change(*this, placement_.anchoredPosition, position);
}

Vec2 SceneObject::LocalPosition() const {
  return placement_.TransformIn(ParentRect()).position;
}

void SceneObject::SetLocalPosition(Vec2 position) {
  Placement atAnchor = placement_;
  // With the offset at zero the transform yields the bare anchor point, and the difference to it
  // is the offset to store.
  atAnchor.anchoredPosition = {};
  SetAnchoredPosition(position - atAnchor.TransformIn(ParentRect()).position);
}

Vec2 SceneObject::WorldPosition() const {
  return ToWorld().position;
}

void SceneObject::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToWorld().Unapply(position) : position);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  Scene::Change(placement_.sizeDelta, sizeDelta);
}

void SceneObject::SetSize(Vec2 size) {
  // Inverts `RectIn` for the parent's present size, so a stretched object still resizes with its
  // parent afterwards.
  SetSizeDelta(size - ParentRect().size * (placement_.anchorMax - placement_.anchorMin));
}

void SceneObject::SetScale(Vec2 scale) {
  Scene::Change(*this, placement_.scale, scale);
}

void SceneObject::SetRotation(float degrees) {
  Scene::Change(*this, placement_.rotation, degrees);
}

Rect SceneObject::LocalRect() const {
  return placement_.RectIn(ParentRect());
}

Transform SceneObject::ToWorld() const {
  // An object without a parent is the world's origin, and its own placement does not count.
  return parent_ ? parent_->ToWorld() * placement_.TransformIn(ParentRect()) : Transform{};
}

Rect SceneObject::ParentRect() const {
  return parent_ ? parent_->LocalRect() : Rect{};
}

}  // namespace dl
