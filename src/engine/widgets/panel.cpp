/*
 * Draws the raised edge, then the face lowered by the sunk amount, then the outline.
 */
#include "engine/widgets/panel.h"

#include "engine/graphics/draw_list.h"

namespace dl {

void Panel::Paint(Painter& painter) const {
  PaintSunk(painter, 0);
}

void Panel::PaintSunk(Painter& painter, float sunk) const {
  const Rect body = FilledPart(painter.rect);
  Shape face{.radius = Radius()};
  Color edgeTint = kWhite.WithAlpha(Alpha());
  if (!gradient_.empty()) {
    face.top = gradient_.front();
    face.bottom = gradient_.back();
    edgeTint = GetColor();
  }
  // With an edge of 10 and sunk at 4, the lip is 6 high and the face drops by 4 to meet it.
  if (edge_ > sunk) {
    painter.Draw(Shape{.radius = Radius(), .lip = edge_ - sunk}, body, edgeColor_ * edgeTint);
  }

  // From here on, the children included, everything rides on the face.
  painter.Shift({0, -sunk});
  const Rect faceArea = body.Inset({.bottom = edge_});
  if (GetSprite()) {
    Image::Paint(painter);
  } else {
    painter.Draw(face, faceArea, GetColor());
  }
  if (outline_ > 0) {
    painter.Draw(Shape{.radius = Radius(), .stroke = outline_}, faceArea, outlineColor_);
  }
  // Half the edge is how far the face's centre lies above the body's.
  painter.Shift({0, edge_ / 2});
}

}  // namespace dl
