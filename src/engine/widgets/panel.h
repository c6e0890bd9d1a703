/// A rounded rectangle: flat or shaded, with an outline and a raised edge if wanted. As an image it
/// can be filled like a bar, and can carry a sprite.
#pragma once

#include <vector>

#include "engine/widgets/image.h"

namespace dl {

class Panel : public Image {
 public:
  Panel() { raycastTarget = true; }

  void SetOutlineColor(Color color) { Scene::Change(outlineColor_, color); }

  void Paint(Painter& painter) const override;

 protected:
  float Edge() const { return edge_; }
  /// Paints with the face pushed down into its edge by `sunk` units.
  void PaintSunk(Painter& painter, float sunk) const;

 private:
  std::vector<Color> gradient_;  ///< Top and bottom. The panel's colour then only tints it.
  float outline_ = 0;
  Color outlineColor_;
  float edge_ = 0;  ///< The height of the darker lip along the bottom.
  Color edgeColor_;

  DL_COMPONENT(Panel, Image, gradient_, outline_, outlineColor_, edge_, edgeColor_)
};

}  // namespace dl
