/*
 * Turns the attributes common to all template elements into a placement, a switch and a name, and
 * sets them on a scene object. ApplyObjectAttributes starts from a default Placement and reads the
 * anchor first, because a preset also sets the pivot. The single values follow, and the insets
 * come last, since they are worked out from the placement read so far.
 */
#include "engine/templates/object_attributes.h"

#include <algorithm>
#include <array>

#include "engine/scene_object.h"
#include "engine/templates/template_node.h"
#include "engine/templates/values.h"

namespace dl {
namespace {

struct AnchorPreset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// The two points are shares of the parent's width and height, with y rising from the bottom. An
// axis on which they differ stretches with the parent.
constexpr auto kAnchorPresets = std::to_array<AnchorPreset>({
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}},
    {"top", {0.5F, 1}, {0.5F, 1}},
    {"bottom", {0.5F, 0}, {0.5F, 0}},
    {"left", {0, 0.5F}, {0, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5F}, {1, 0.5F}},
    {"fill-y", {0.5F, 0}, {0.5F, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
});

// Has to name each attribute that ApplyObjectAttributes reads, or IsObjectAttribute denies one
// that is in use.
constexpr auto kObjectAttributes = std::to_array<std::string_view>(
    {"name", "active", "anchor", "pivot", "pos", "size", "inset", "scale", "rotation"});

/// A preset puts the pivot on the anchor too, so that "pos" is the gap to the parent's edge.
void ReadAnchors(std::string_view text, Placement& placement) {
  const auto* const preset = std::ranges::find(kAnchorPresets, text, &AnchorPreset::name);
  if (preset != kAnchorPresets.end()) {
    placement.anchorMin = preset->min;
    placement.anchorMax = preset->max;
    // Halfway between the anchors: "top-left" gives (0, 1), and "fill-top", from (0, 1) to (1, 1),
    // gives (0.5, 1).
    placement.pivot = (preset->min + preset->max) / 2;
    return;
  }
  std::vector<float> shares;
  ParseValue(text, shares);
  if (shares.size() != 2 && shares.size() != 4) ThrowBadValue(text, "an anchor");
  placement.anchorMin = {shares[0], shares[1]};
  // With two shares both anchors are the same point, as size - 2 is then index 0. With four, the
  // last two are the upper anchor. The pivot stays as it was, unlike with a preset.
  placement.anchorMax = {shares[shares.size() - 2], shares.back()};
}

/// Insets count only along an axis that stretches; along the other, "pos" and "size" stand.
void ReadInsets(std::string_view text, Placement& placement) {
  Insets insets;
  ParseValue(text, insets);
  // The insets are worked out for both axes on a scratch copy, and just the stretching ones are
  // taken over. Under "fill-x" the y anchors are both 0.5, so y keeps its position and size.
  Placement inset = placement;
  inset.SetInsets(insets);
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    if (placement.anchorMin.*axis == placement.anchorMax.*axis) continue;
    placement.anchoredPosition.*axis = inset.anchoredPosition.*axis;
    placement.sizeDelta.*axis = inset.sizeDelta.*axis;
  }
}

}  // namespace

bool IsObjectAttribute(std::string_view name) {
  return std::ranges::find(kObjectAttributes, name) != kObjectAttributes.end();
}

void ApplyObjectAttributes(const TemplateNode& node, SceneObject& object) {
  const auto read = [&node](std::string_view name, auto& value) {
    if (const std::string* const text = node.Find(name)) ParseValue(*text, value);
  };
  Placement placement;
  if (const std::string* const text = node.Find("anchor")) ReadAnchors(*text, placement);
  // Read after the anchor, so that a written pivot replaces the one from a preset.
  read("pivot", placement.pivot);
  read("pos", placement.anchoredPosition);
  read("size", placement.sizeDelta);
  read("scale", placement.scale);
  read("rotation", placement.rotation);
  if (const std::string* const text = node.Find("inset")) ReadInsets(*text, placement);
  object.SetPlacement(placement);

  // An element without the attribute is switched on, whatever state the object had before. The
  // name, by contrast, is left alone when it is not given.
  bool active = true;
  read("active", active);
  object.SetActive(active);
  if (const std::string* const name = node.Find("name")) object.SetName(*name);
}

}  // namespace dl
