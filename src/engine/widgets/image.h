/// A sprite, tinted by the colour. Without a sprite it shows nothing.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/graphic.h"

namespace dl {

class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { Scene::Change(sprite_, std::move(sprite)); }

  /// The share that is shown, from the left. It is kept within 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void Paint(Painter& painter) const override;

 protected:
  /// An object that was given no size takes the sprite's.
  void Awake() override;

  float Radius() const { return radius_; }
  Rect FilledPart(const Rect& rect) const { return {rect.min, rect.size * Vec2{fillAmount_, 1}}; }

 private:
  Sprite sprite_;
  float fillAmount_ = 1;
  float radius_ = 0;
  Insets slice_;          ///< Edges that keep their size while the middle stretches.
  bool stretch_ = false;  ///< Otherwise the sprite keeps its proportions and is centred.

  DL_COMPONENT(Image, Graphic, sprite_, fillAmount_, radius_, slice_, stretch_)
};

}  // namespace dl
