/*
 * Walks the active objects to lay out, paint and hit-test their widgets. Layout goes children
 * first, painting goes parents first, and hit-testing goes from the topmost object down. A Painter
 * carries the transform, rectangle, clip and alpha from parent to child; it is handed down by
 * value, so one branch does not affect its siblings.
 */
#include "engine/stage.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/widgets/widget.h"

namespace dl::Stage {
namespace {

/// Each pass settles one more level of sizes that depend on each other.
constexpr int kMaxLayoutPasses = 5;

// The component list is walked in place, so a visitor must not add or remove components on this
// object.
template <class Visitor>
void ForEachWidget(const SceneObject& object, Visitor visit) {
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* const widget = dynamic_cast<Widget*>(component.get())) visit(*widget);
  }
}

void LayOutTree(const SceneObject& object) {
  if (!object.ActiveSelf()) return;
  // Children first, so that a parent's layout can use the sizes they have just taken.
  for (const auto& child : object.Children()) LayOutTree(*child);
  ForEachWidget(object, [](Widget& widget) { Guarded([&widget] { widget.LayOut(); }); });
}

Painter ScreenPainter(DrawList& list) {
  const Rect screen = SceneObject::Root().LocalRect();
  return {.list = &list, .rect = screen, .clip = screen};
}

/// The painter of an object, from its parent's.
Painter Enter(const SceneObject& object, Painter painter) {
  const Placement& placement = object.GetPlacement();
  // Needs the parent's rectangle, so it must come before the next line replaces it. Affect then
  // sees the object's own.
  painter.toScreen = painter.toScreen * placement.TransformIn(painter.rect);
  painter.rect = placement.RectIn(painter.rect);
  ForEachWidget(object, [&painter](const Widget& widget) { widget.Affect(painter); });
  return painter;
}

void PaintWidgets(const SceneObject& object, Painter& painter) {
  ForEachWidget(object, [&painter](const Widget& widget) { widget.Paint(painter); });
}

/// The painter that an object's children start from. What is painted on the way goes to `scrap`.
Painter PainterBelow(const SceneObject* object, DrawList& scrap) {
  // Repeats for each ancestor, from the top level down, the same steps as Paint, so the result
  // matches what the children get there.
  if (!object) return ScreenPainter(scrap);
  Painter painter = Enter(*object, PainterBelow(object->Parent(), scrap));
  PaintWidgets(*object, painter);
  return painter;
}

/// `point` and `rect` are in the object's own space.
SceneObject* HitWithin(SceneObject& object, Vec2 point, const Rect& rect) {
  bool admitted = true;
  bool caught = false;
  ForEachWidget(object, [&](const Widget& widget) {
    admitted &= widget.Admits(point, rect);
    caught |= widget.Catches(point, rect);
  });
  // One refusing widget shuts out the whole subtree. An object without widgets admits the point
  // but does not catch it.
  if (!admitted) return nullptr;
  // Backwards, since later siblings are drawn on top; the object itself comes last, being painted
  // beneath its children.
  for (int index = object.ChildCount() - 1; index >= 0; --index) {
    SceneObject& child = object.Child(index);
    const Placement& placement = child.GetPlacement();
    // A scale of zero cannot be inverted to bring the point into the child's space.
    if (!child.ActiveSelf() || placement.scale.x == 0 || placement.scale.y == 0) continue;
    const Vec2 inChild = placement.TransformIn(rect).Unapply(point);
    if (SceneObject* const hit = HitWithin(child, inChild, placement.RectIn(rect))) return hit;
  }
  return caught ? &object : nullptr;
}

}  // namespace

void LayOut() {
  static std::uint64_t settledRevision = 0;
  for (int pass = 0; pass < kMaxLayoutPasses && settledRevision != Scene::Revision(); ++pass) {
    // Noted before the pass, so a change made by the pass itself calls for another. If revision 7
    // becomes 8 during a pass, a second one runs; if that changes nothing, the loop ends. What is
    // unsettled after five passes is left to the next call.
    settledRevision = Scene::Revision();
    LayOutTree(SceneObject::Root());
  }
}

void Paint(DrawList& list) {
  list.clear();
  for (const auto& object : SceneObject::Root().Children()) Paint(*object, ScreenPainter(list));
}

void Paint(const SceneObject& tree, const Painter& parent) {
  if (!tree.ActiveSelf()) return;
  Painter painter = Enter(tree, parent);
  // A fully faded object takes its whole subtree out of the picture.
  if (painter.alpha <= 0) return;
  PaintWidgets(tree, painter);
  for (const auto& child : tree.Children()) Paint(*child, painter);
}

SceneObject* HitTest(Vec2 point) {
  // The touch has to meet the sizes as they are now, not those from before the last change.
  LayOut();
  return HitWithin(SceneObject::Root(), point, SceneObject::Root().LocalRect());
}

Visibility VisibilityOf(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return {};
  DrawList scrap;
  const Painter painter = Enter(object, PainterBelow(object.Parent(), scrap));
  // A text or a group may have no size of its own; it still stands somewhere.
  const Rect bounds = painter.toScreen.Bounds(painter.rect).Inset({-1, -1, -1, -1});
  return {bounds.Intersection(painter.clip), painter.alpha};
}

}  // namespace dl::Stage
