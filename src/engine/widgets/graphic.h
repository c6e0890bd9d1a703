/// A widget that is seen, in a colour.
#pragma once

#include "engine/color.h"
#include "engine/scene.h"
#include "engine/widgets/widget.h"

namespace dl {

class Graphic : public Widget {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { Scene::Change(*this, color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  bool Catches(Vec2 point, const Rect& rect) const override {
    return raycastTarget && rect.Contains(point);
  }

  /// Whether touches stop here. They do on panels and controls, and pass through all else.
  bool raycastTarget = false;

 private:
  Color color_;

  DL_COMPONENT(Graphic, Widget, color_, raycastTarget)
};

}  // namespace dl
