/*
 * Plays one keyed clip at a time on an object and its parts. Begin stops the old clip, binds each
 * track to its target and resolves the event handlers; after that, Update poses the targets and
 * raises the events that are due. Each binding remembers the value from before the clip and the
 * value last shown, from which Stop decides what to put back. A handler may stop or replace the
 * clip in the middle of Update, so the result of RaiseEvents has to be checked before the round
 * goes on.
 */
#include "engine/motion/animation.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/frame.h"
#include "engine/scene_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace dl {
namespace {

using Property = AnimationClip::Property;
using Value = AnimationClip::Value;

Value Read(SceneObject& object, Property property) {
  switch (property) {
    case Property::Position:
      return object.AnchoredPosition();
    case Property::Scale:
      return object.Scale();
    case Property::Rotation:
      return object.Rotation();
    case Property::Alpha:
      // Adds the group when it is missing. Write can then simply require it, because Begin reads a
      // track's property before Pose first writes it.
      return object.GetOrAddComponent<CanvasGroup>().Alpha();
    case Property::Color:
      break;
  }
  return object.Require<Graphic>().GetColor();
}

void Write(SceneObject& object, Property property, const Value& value) {
  switch (property) {
    case Property::Position:
      return object.SetAnchoredPosition(std::get<Vec2>(value));
    case Property::Scale:
      return object.SetScale(std::get<Vec2>(value));
    case Property::Rotation:
      return object.SetRotation(std::get<float>(value));
    case Property::Alpha:
      return object.Require<CanvasGroup>().SetAlpha(std::get<float>(value));
    case Property::Color:
      return object.Require<Graphic>().SetColor(std::get<Color>(value));
  }
}

/// Placement is keyed relative to the rest state, so that one clip suits objects anywhere.
Value FromRest(Property property, const Value& rest, const Value& keyed) {
  // A rest position of (100, 50) with a key of (0, 20) gives (100, 70), and a rest scale of 2 with
  // a key of 1.5 gives 3. Alpha and colour are used as keyed.
  switch (property) {
    case Property::Position:
      return std::get<Vec2>(rest) + std::get<Vec2>(keyed);
    case Property::Scale:
      return std::get<Vec2>(rest) * std::get<Vec2>(keyed);
    case Property::Rotation:
      return std::get<float>(rest) + std::get<float>(keyed);
    default:
      return keyed;
  }
}

}  // namespace

void Animation::Play() {
  if (clips.empty()) throw Exception(Object().Path() + " has no clips");
  Begin(*clips.front());
}

void Animation::Play(std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
  if (clip == clips.end()) {
    throw Exception(fmt::format("{} has no clip \"{}\"", Object().Path(), name));
  }
  Begin(**clip);
}

void Animation::Stop() {
  for (const Binding& binding : bindings_) {
    const Property property = binding.track->property;
    // With a rest of 0 and 30 last shown, a rotation that still reads 30 goes back to 0, while one
    // that now reads 45 was changed elsewhere and stays.
    if (binding.target && Read(*binding.target, property) == binding.shown) {
      Write(*binding.target, property, binding.rest);
    }
  }
  bindings_.clear();
  handlers_.clear();
  playing_ = nullptr;
  // Begin comes through here too, so the count also moves when a handler restarts the same clip,
  // which comparing `playing_` would miss.
  ++stops_;
}

void Animation::OnEnable() {
  // A clip asked for while the object was hidden has waited for this moment.
  roundStart_ = Frame::Time();
  if (playOnEnable && !playing_) Play();
}

void Animation::Update() {
  if (!playing_) return;
  const AnimationClip& clip = *playing_;
  // With a length of 1 and a start at 10, a frame at 12.5 closes the rounds ending at 11 and 12,
  // raising what is left of their events, and then poses at 0.5. Adding the length, rather than
  // restarting at the current time, keeps late frames from shifting the rhythm.
  while (clip.loop && Frame::HasReached(roundStart_ + clip.length)) {
    if (!RaiseEvents()) return;
    roundStart_ += clip.length;
    nextEvent_ = 0;
  }
  const bool over = Frame::HasReached(roundStart_ + clip.length);
  Pose(over ? clip.length : static_cast<float>(Frame::Time() - roundStart_));
  // The bindings stay after the end, so a later Stop can still restore the rest values.
  if (RaiseEvents() && over) playing_ = nullptr;
}

void Animation::Begin(const AnimationClip& clip) {
  // This must come before the reads below, or the old clip's pose would be taken for the rest
  // state.
  Stop();
  for (const AnimationClip::Track& track : clip.tracks) {
    SceneObject* const target = track.path.empty() ? &Object() : Object().Find(track.path);
    if (!target) {
      throw Exception(
          fmt::format("the clip \"{}\" needs {}/{}", clip.name, Object().Path(), track.path));
    }
    const Value rest = Read(*target, track.property);
    bindings_.push_back({&track, target, rest, rest});
  }
  for (const AnimationClip::Cue& event : clip.events) {
    handlers_.push_back(BoundHandler::Resolve(Object(), event.call));
  }
  // Set only once both loops are through, so a missing part or handler throws with nothing
  // playing.
  playing_ = &clip;
  roundStart_ = Frame::Time();
  nextEvent_ = 0;
  Pose(0);
}

void Animation::Pose(float time) {
  for (Binding& binding : bindings_) {
    if (!binding.target) continue;
    const Property property = binding.track->property;
    Write(*binding.target, property, FromRest(property, binding.rest, binding.track->At(time)));
    // Read back rather than copied from what was written, so that a setter which adjusts the value
    // does not spoil the comparison in Stop.
    binding.shown = Read(*binding.target, property);
  }
}

bool Animation::RaiseEvents() {
  const auto& events = playing_->events;
  const unsigned stopsBefore = stops_;
  while (nextEvent_ < events.size() && Frame::HasReached(roundStart_ + events[nextEvent_].time)) {
    // A copy, because the handler may play another clip.
    const BoundHandler handler = handlers_[nextEvent_++];
    Guarded(handler);
    // A stop empties `handlers_` and a new clip refills it, so neither the index nor `events` fits
    // it any longer.
    if (stops_ != stopsBefore) return false;
  }
  return true;
}

}  // namespace dl
