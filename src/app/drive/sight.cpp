/*
 * Answers what a player could see, read or touch in the scene as it stands. Each search walks the
 * object tree from the root or from a given object, asks Stage for visibility or for what a touch
 * would hit, and changes nothing. The answers hold for the current frame only, because the next
 * one may move, cover or remove an object.
 */
#include "app/drive/sight.h"

#include <fmt/core.h>

#include "engine/scene_object.h"
#include "engine/stage.h"
#include "engine/strings.h"
#include "engine/widgets/control.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_rect.h"

namespace dl::drive {
namespace {

/// The canvas's layers and their pages are searched from the top; a page, in reading order.
constexpr int kPageDepth = 3;
constexpr float kLeastAlphaToTouch = 0.5F;

bool IsVisible(const SceneObject& object) {
  return Stage::VisibilityOf(object).IsVisible();
}

void Collect(SceneObject& object, std::string_view name, int depth,
             std::vector<SceneObject*>& found) {
  // An inactive object hides its whole subtree, so the walk stops here. One that is merely not
  // visible is still searched, as its children may be.
  if (!object.ActiveSelf()) return;
  if (Scene::PathEndsWith(object, name) && IsVisible(object)) found.push_back(&object);
  const int count = object.ChildCount();
  for (int i = 0; i < count; ++i) {
    // With three children the order is 2, 1, 0 in the upper levels and 0, 1, 2 further down, so
    // the first match lies in the topmost page.
    Collect(object.Child(depth < kPageDepth ? count - 1 - i : i), name, depth + 1, found);
  }
}

std::optional<std::string> OwnText(const SceneObject& object) {
  if (const auto* const field = object.GetComponent<InputField>()) return field->ShownText();
  if (const auto* const text = object.GetComponent<Text>()) {
    // Line breaks are written out, so that a text stays on one line of the listing and can be
    // matched by a one-line step.
    return ReplaceAll(text->PlainText(), "\n", "\\n");
  }
  return std::nullopt;
}

/// Tells whether any widget at or below the object is visible; only then is it listed.
bool Describe(const SceneObject& object, std::size_t depth, std::string& lines) {
  if (!object.ActiveSelf()) return false;
  // The object's line must precede its children's, before it is known whether any of them shows.
  // If none does, the text is cut back to this length, which removes the whole branch.
  const std::size_t start = lines.size();
  const auto text = OwnText(object);
  lines += fmt::format("{:{}}{}{}\n", "", 2 * depth, object.Name(),
                       text ? fmt::format(" \"{}\"", *text) : "");
  bool shows = object.GetComponent<Graphic>() && IsVisible(object);
  // The |= does not stop at the first visible child, so the others are listed too.
  for (const auto& child : object.Children()) shows |= Describe(*child, depth + 1, lines);
  if (!shows) lines.resize(start);
  return shows;
}

}  // namespace

std::vector<SceneObject*> FindVisible(std::string_view name) {
  std::vector<SceneObject*> found;
  if (!name.empty()) Collect(SceneObject::Root(), name, 0, found);
  return found;
}

std::optional<Vec2> TouchPoint(const SceneObject& object) {
  const Stage::Visibility visibility = Stage::VisibilityOf(object);
  if (!visibility.IsVisible() || visibility.alpha < kLeastAlphaToTouch) return std::nullopt;
  // The middle of a scrim, say, lies under its card, so the edges are tried too.
  for (const Vec2 share : {Vec2{0.5F, 0.5F}, Vec2{0.5F, 0.05F}, Vec2{0.5F, 0.95F}}) {
    // For an area at (100, 200) of 80 by 40 the points tried are (140, 220), (140, 202) and (140,
    // 238).
    const Vec2 point = visibility.area.min + visibility.area.size * share;
    const SceneObject* const hit = Stage::HitTest(point);
    if (!hit) continue;
    // A label passes the touch on to the button that it is on, but a button must take it itself.
    const bool isControl = object.GetComponent<Control>() != nullptr;
    if (hit->IsWithin(object) || (!isControl && object.IsWithin(*hit))) return point;
  }
  return std::nullopt;
}

// An object without text of its own answers with the visible texts below it, joined by spaces in
// tree order, so a button can be asked for its label. With none, the result is empty.
std::string TextOf(SceneObject& object) {
  if (auto text = OwnText(object)) return std::move(*text);
  std::string joined;
  for (const Text* const text : object.GetComponentsInChildren<Text>()) {
    if (IsVisible(text->Object())) joined += " " + *OwnText(text->Object());
  }
  return std::string(Trim(joined));
}

const Text* FindClippedText(SceneObject& tree) {
  for (const Text* const text : tree.GetComponentsInChildren<Text>()) {
    if (text->IsActiveAndEnabled() && text->IsClipped()) return text;
  }
  return nullptr;
}

const Text* FindClippedText() {
  return FindClippedText(SceneObject::Root());
}

const SceneObject* FindCutTouchArea() {
  for (const auto& layer : SceneObject::Root().Children()) {
    const Rect screen = layer->WorldRect();
    for (const Control* const control : layer->GetComponentsInChildren<Control>()) {
      const SceneObject& object = control->Object();
      // Controls in a scrolling list are passed over, since scrolling may carry them across the
      // edge at any time.
      if (!control->IsActiveAndEnabled() || !control->Interactable() || !IsVisible(object) ||
          object.GetComponentInParent<ScrollRect>()) {
        continue;
      }
      const Rect inside = screen.Intersection(Control::TouchArea(object.WorldRect()));
      constexpr float kLeeway = 0.5F;
      // The shorter side of what remains on the layer decides, with half a unit to spare for
      // rounding.
      if (std::min(inside.size.x, inside.size.y) < Control::kMinTouchSize - kLeeway) return &object;
    }
  }
  return nullptr;
}

std::string DescribeVisibleTree() {
  std::string lines;
  // The root itself is not listed; its children start without indentation.
  for (const auto& object : SceneObject::Root().Children()) Describe(*object, 0, lines);
  return lines;
}

}  // namespace dl::drive
