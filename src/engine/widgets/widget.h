/// A component that takes part in layout, painting or input. The stage and the input make these
/// calls only while it is enabled on an active object.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

namespace dl {

struct Painter;

/// A finger or the mouse, in screen pixels.
struct Pointer {
  Vec2 position;
  Vec2 pressedAt;
};

/// What the keyboard asks of the widget that has the focus.
struct Edit {
  enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, Enter };

  Kind kind = Kind::Insert;
  std::string text;  ///< To insert, or the input method's unfinished text.
};

class Widget : public Component {
 public:
  /// Sizes or places objects. Children are laid out before their parents, until nothing moves.
  virtual void LayOut() {}

  /// Changes how the whole object is painted, before any of its widgets paints.
  virtual void Affect(Painter&) const {}
  /// Paints. A change to the painter made here holds for the children.
  virtual void Paint(Painter&) const {}

  /// Whether a touch at `point` (in the object's space) lands on this object.
  virtual bool Catches(Vec2 /*point*/, const Rect& /*rect*/) const { return false; }
  /// Whether it may land on this object or below it at all.
  virtual bool Admits(Vec2 /*point*/, const Rect& /*rect*/) const { return true; }

  // A press, a drag and a turn of the wheel each go from the touched object up to the first widget
  // that returns true. A drag that is taken ends the press without a click.

  virtual bool OnPress(const Pointer&) { return false; }
  virtual void OnRelease(bool /*clicked*/) {}
  virtual bool OnDragBegin(const Pointer&) { return false; }
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd() {}
  virtual bool OnWheel(float /*notchesUp*/) { return false; }

  virtual void OnEdit(const Edit&) {}
  virtual void OnFocusLost() {}

  DL_COMPONENT(Widget, Component, )
};

}  // namespace dl
