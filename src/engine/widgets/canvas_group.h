/// Fades an object with everything below it, and can let touches pass through them all.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene.h"
#include "engine/widgets/widget.h"

namespace dl {

class CanvasGroup : public Widget {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Scene::Change(*this, alpha_, alpha); }

  void Affect(Painter& painter) const override { painter.alpha *= alpha_; }
  bool Admits(Vec2, const Rect&) const override { return blocksRaycasts; }

  bool blocksRaycasts = true;

 private:
  float alpha_ = 1;

  DL_COMPONENT(CanvasGroup, Widget, alpha_, blocksRaycasts)
};

}  // namespace dl
