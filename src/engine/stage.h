/// The scene as it is seen and touched: the three walks over its widgets.
#pragma once

#include "engine/graphics/draw_list.h"

namespace dl {

class SceneObject;

namespace Stage {

/// Runs the widgets' layout, if anything has changed since the last time.
void LayOut();

/// Replaces the list with the picture of the whole scene.
void Paint(DrawList& list);
/// Adds the picture of one tree to the painter's list. `parent` stands for the tree's parent.
void Paint(const SceneObject& tree, const Painter& parent);

/// The topmost object that catches a touch at that screen point, or null.
SceneObject* HitTest(Vec2 point);

/// How an object shows, as far as its ancestors' clipping and fading let it.
struct Visibility {
  Rect area;  ///< On the screen.
  float alpha = 0;
  bool IsVisible() const { return alpha > 0 && !area.IsEmpty(); }
};
Visibility VisibilityOf(const SceneObject& object);

}  // namespace Stage
}  // namespace dl
