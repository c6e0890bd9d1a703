/// Makes a top-level object the canvas: it covers the screen, and is measured in units of a
/// reference resolution instead of pixels.
#pragma once

#include "engine/scene.h"
#include "engine/widgets/widget.h"

namespace dl {

class CanvasScaler : public Widget {
 public:
  /// 0 gives the canvas the reference width, 1 the reference height.
  float Match() const { return match_; }
  void SetMatch(float match);

  /// Pixels to the unit.
  float ScaleFactor() const;

  void LayOut() override;
  void Affect(Painter& painter) const override;

 protected:
  void Awake() override { LayOut(); }

 private:
  Vec2 referenceResolution_ = Scene::kDesignSize;
  float match_ = 0;

  DL_COMPONENT(CanvasScaler, Widget, referenceResolution_, match_)
};

}  // namespace dl
