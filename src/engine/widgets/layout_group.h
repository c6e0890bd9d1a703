/// Lines an object's active children up in a row or a column.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/widgets/widget.h"

namespace dl {

class SceneObject;

BOOST_DEFINE_ENUM_CLASS(Justify, Start, Center, End)

/// Only the one axis is managed: across it a child keeps its own anchors. A child that stretches
/// along the axis, as a background does, is left alone.
class LayoutGroup : public Widget {
 public:
  void LayOut() override;

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  float& Along(Vec2& vector) const { return vertical_ ? vector.y : vector.x; }
  float LengthOf(Vec2 size) const { return Along(size); }
  bool Manages(const SceneObject& child) const;
  void SetLength(SceneObject& object, float length) const;

  bool vertical_;
  float spacing_ = 0;
  Insets padding_;
  Justify justify_ = Justify::Start;  ///< The start is the left or the top.
  bool fit_ = false;                  ///< The group takes the length of its children.
  bool expand_ = false;               ///< The children share the group's length equally.

  DL_COMPONENT(LayoutGroup, Widget, spacing_, padding_, justify_, fit_, expand_)
};

class HorizontalLayout : public LayoutGroup {
 public:
  HorizontalLayout() : LayoutGroup(false) {}
  DL_COMPONENT(HorizontalLayout, LayoutGroup, )
};

class VerticalLayout : public LayoutGroup {
 public:
  VerticalLayout() : LayoutGroup(true) {}
  DL_COMPONENT(VerticalLayout, LayoutGroup, )
};

}  // namespace dl
