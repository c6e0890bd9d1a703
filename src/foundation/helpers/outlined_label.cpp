/*
 * Imitates an outline by drawing the text five times: four shifted copies in the outline colour,
 * then the text itself. Each is a label object of its own that a posted callback destroys.
 */
#include "foundation/helpers/outlined_label.h"

#include "engine/frame.h"
#include "engine/scene_object.h"
#include "engine/widgets/text.h"

namespace dl::ToolFunc {
namespace {

void DrawLabel(const Rect& position, const std::string& text, Color color) {
  SceneObject& object = SceneObject::Create("Label");
  object.SetPlacement({.anchorMin = {},
                       .anchorMax = {},
                       .pivot = {},
                       .anchoredPosition = position.min,
                       .sizeDelta = position.size});
  auto& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetColor(color);
  // Held by a Ref and checked, because the object may be gone before the callback runs.
  Frame::Post([shown = Ref(object)] {
    if (shown) shown->Destroy();
  });
}

}  // namespace

void MakeStroke(const Rect& position, const std::string& txtString, Color txtColor,
                Color outlineColor, float outlineWidth) {
  // With width 2, a label at (10, 10) gets copies at (10, 12), (10, 8), (8, 10) and (12, 10).
  for (const Vec2 side : {Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}}) {
    DrawLabel({position.min + side * outlineWidth, position.size}, txtString, outlineColor);
  }
  DrawLabel(position, txtString, txtColor);
}

}  // namespace dl::ToolFunc
