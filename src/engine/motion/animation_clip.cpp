/*
 * Reads clips from XML, keeps them by name and works out a track's value at a given time. On a
 * miss, Load has ReadClip check the elements and their attributes, convert the values and gather
 * tracks and events. The clip is stored only after it has been read in full, so a faulty one
 * leaves no entry behind. References to clips stay valid for the life of the process, since map
 * entries do not move and nothing here erases them.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/immortal.h"
#include "engine/resources.h"
#include "engine/templates/template_node.h"
#include "engine/templates/values.h"

namespace dl {
namespace {

using Property = AnimationClip::Property;

struct Cache {
  std::map<std::string, AnimationClip, std::less<>> clips;
};

void CheckShape(const TemplateNode& node, std::string_view tag,
                std::initializer_list<std::string_view> attributes) {
  if (node.tag != tag) node.Fail(fmt::format("<{}> stands where <{}> belongs", node.tag, tag));
  for (const TemplateNode::Attribute& attribute : node.attributes) {
    // An unknown name is refused, because a misspelt optional attribute would otherwise quietly
    // fall back to its default.
    if (std::ranges::find(attributes, attribute.name) != attributes.end()) continue;
    node.Fail(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
  }
}

template <class T>
T Required(const TemplateNode& node, std::string_view attribute) {
  T value{};
  node.Blame([&] { ParseValue(node.Require(attribute), value); });
  return value;
}

template <class T>
T Optional(const TemplateNode& node, std::string_view attribute, T otherwise) {
  // The default stands in only for an absent attribute; one that is present is parsed as strictly
  // as a required one.
  return node.Find(attribute) ? Required<T>(node, attribute) : otherwise;
}

// The type chosen here must be the one that Animation takes out of the variant for this property,
// since std::get throws on any other. It also gives all keys of a track one type, on which the
// blend in At relies.
AnimationClip::Value ReadValue(const TemplateNode& key, Property property) {
  if (property == Property::Color) return Required<Color>(key, "value");
  if (property == Property::Position || property == Property::Scale) {
    return Required<Vec2>(key, "value");
  }
  return Required<float>(key, "value");
}

AnimationClip::Track ReadTrack(const TemplateNode& node) {
  CheckShape(node, "Track", {"path", "property"});
  AnimationClip::Track track{Optional<std::string>(node, "path", {}),
                             Required<Property>(node, "property")};
  for (const TemplateNode& key : node.children) {
    CheckShape(key, "Key", {"time", "value", "ease"});
    const auto time = Required<float>(key, "time");
    // Equal times are allowed and make a jump: with keys at 0, 1 and 1, the value runs to the
    // second key and is that of the third from time 1 on.
    if (!track.keys.empty() && time < track.keys.back().time) key.Fail("keys go in order of time");
    track.keys.push_back(
        {time, ReadValue(key, track.property), Optional(key, "ease", Ease::OutQuad)});
  }
  if (track.keys.empty()) node.Fail("a track needs a key");
  return track;
}

AnimationClip ReadClip(std::string_view name) {
  const std::string path = fmt::format("Clips/{}", name);
  const auto xml = Resources::LoadFile(path + ".xml");
  if (!xml) throw Exception(fmt::format("there is no clip \"{}\"", name));
  const TemplateNode root = TemplateNode::Parse(*xml, path);
  CheckShape(root, "Clip", {"length", "loop"});

  AnimationClip clip{std::string(name), Optional(root, "length", 0.0F),
                     Optional(root, "loop", false)};
  for (const TemplateNode& node : root.children) {
    if (node.tag == "Event") {
      CheckShape(node, "Event", {"time", "call"});
      clip.events.push_back({Required<float>(node, "time"), node.Require("call")});
      clip.length = std::max(clip.length, clip.events.back().time);
    } else {
      clip.tracks.push_back(ReadTrack(node));
      // The written length is only a minimum: with a length of 1 and a last key at 1.5, the clip
      // takes 1.5. Without one, the latest key or event sets it.
      clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
  }
  // Animation steps through a looping clip by its length, and with 0 it would never get past the
  // current time.
  if (clip.length <= 0) root.Fail("the clip takes no time");
  // RaiseEvents walks the events with a single index, so they must be in order. Those at the same
  // time keep their order in the resource.
  std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
  return clip;
}

}  // namespace

AnimationClip::Value AnimationClip::Track::At(float time) const {
  // Finds the first key later than `time`. With linear keys of 10 at time 0 and 20 at time 2, time
  // 0.5 gives a share of 0.25 and the value 12.5. The track must have a key, which ReadTrack
  // ensures, or the next line would read past the end.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.value;
  // `from` is not later than `time` and `to` is, so the divisor is above 0 even where keys share a
  // time.
  const float share = EasedShare(to->ease, (time - from.time) / (to->time - from.time));
  const auto blend = [&]<class T>(const T& start) -> Value {
    return Lerp(start, std::get<T>(to->value), share);
  };
  return std::visit(blend, from.value);
}

const AnimationClip& AnimationClip::Load(std::string_view name) {
  auto& clips = Immortal<Cache>().clips;
  const auto found = clips.find(name);
  return found != clips.end() ? found->second : clips.emplace(name, ReadClip(name)).first->second;
}

void ParseValue(std::string_view text, const AnimationClip*& value) {
  value = &AnimationClip::Load(text);
}

}  // namespace dl
