/*
 * Queues the reported input and replays it to the widgets when Dispatch runs. Each report becomes
 * a closure over one immortal State, and the closures run in the order in which they came. A press
 * is offered from the touched object upwards until a widget takes it, a move beyond the slip
 * offers a drag in the same way, and a release ends whichever is going on. Focus changes as soon
 * as SetFocus is called, and typed edits go to the widget that has it when they are dispatched.
 */
#include "engine/input.h"

#include <functional>
#include <vector>

#include "engine/immortal.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/stage.h"

namespace dl::Input {
namespace {

/// How far a finger may slip during a tap, as a share of the screen's height.
constexpr float kTapSlip = 0.012F;

struct State {
  std::vector<std::function<void()>> queue;
  bool backKeyDown = false;
  Event<> backKeyCapture;
  Ref<Widget> focus;

  Pointer pointer;
  Ref<SceneObject> touched;  ///< Until the press ends or becomes a drag.
  Ref<Widget> pressed;
  Ref<Widget> dragged;
};

/// The first widget at or above the object that takes the offer.
template <class Offer>
Widget* Bubble(SceneObject* object, Offer takes) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* const widget = dynamic_cast<Widget*>(component.get());
      // The offer itself may act on the widget, so it is made last, to active widgets only, and
      // goes no further once one has accepted.
      if (widget && widget->IsActiveAndEnabled() && takes(*widget)) return widget;
    }
  }
  return nullptr;
}

/// Ends the press or the drag. `under` is what the pointer is on now, which a blocker that has come
/// up meanwhile changes, so that the press does not click.
void EndGesture(State& state, const SceneObject* under) {
  state.touched = nullptr;
  // Each field is emptied before its widget is called, so a handler that leads back here does not
  // end the same drag or press twice.
  if (const auto dragged = std::exchange(state.dragged, nullptr)) dragged->OnDragEnd();
  if (const auto pressed = std::exchange(state.pressed, nullptr)) {
    pressed->OnRelease(under && under->IsWithin(pressed->Object()));
  }
}

void HandlePress(State& state, Vec2 position) {
  // A press that comes while another is going on ends the old one with nothing under it, so the
  // old one does not click.
  EndGesture(state, nullptr);
  state.pointer = {position, position};
  state.touched = Stage::HitTest(position);
  if (state.focus && !(state.touched && state.touched->IsWithin(state.focus->Object()))) {
    SetFocus(nullptr);
  }
  state.pressed =
      Bubble(state.touched.Get(), [&](Widget& widget) { return widget.OnPress(state.pointer); });
}

void HandleMove(State& state, Vec2 position) {
  state.pointer.position = position;
  const float slip = (position - state.pointer.pressedAt).Length();
  // On a screen 1000 pixels high, a finger may slip 12 pixels. Passing that empties `touched`, so
  // a drag is offered once per press, even if no widget takes it.
  if (state.touched && slip > kTapSlip * Scene::ScreenSize().y) {
    Widget* const taker = Bubble(std::exchange(state.touched, nullptr).Get(),
                                 [&](Widget& widget) { return widget.OnDragBegin(state.pointer); });
    // The taker is stored only after this call, which would otherwise end the new drag at once.
    // Without a taker the press goes on and can still click.
    if (taker) EndGesture(state, nullptr);
    state.dragged = taker;
  }
  if (state.dragged) state.dragged->OnDrag(state.pointer);
}

template <class Handler>
void Queue(Handler handler) {
  State& state = Immortal<State>();
  state.queue.emplace_back([&state, handler] { handler(state); });
}

}  // namespace

void Press(Vec2 position) {
  Queue([position](State& state) { HandlePress(state, position); });
}

void Move(Vec2 position) {
  Queue([position](State& state) { HandleMove(state, position); });
}

void Release(Vec2 position) {
  Queue([position](State& state) { EndGesture(state, Stage::HitTest(position)); });
}

void Wheel(Vec2 position, float notchesUp) {
  Queue([position, notchesUp](State&) {
    Bubble(Stage::HitTest(position), [=](Widget& widget) { return widget.OnWheel(notchesUp); });
  });
}

void Type(Edit edit) {
  Queue([edit = std::move(edit)](State& state) {
    if (state.focus) state.focus->OnEdit(edit);
  });
}

void PressBackKey() {
  Queue([](State& state) {
    SetFocus(nullptr);
    // Settled before the event is raised, so that a listener which removes itself while it runs
    // does not make the key count as down as well.
    state.backKeyDown = !state.backKeyCapture.HasListeners();
    state.backKeyCapture();
  });
}

bool BackKeyDown() {
  return Immortal<State>().backKeyDown;
}

Event<>& BackKeyCapture() {
  return Immortal<State>().backKeyCapture;
}

Widget* Focus() {
  return Immortal<State>().focus.Get();
}

void SetFocus(Widget* widget) {
  // The focus moves before the old widget is told, so its handler already sees the new one.
  // Focusing the same widget again tells it nothing.
  const Ref<Widget> before = std::exchange(Immortal<State>().focus, widget);
  if (before && before.Get() != widget) before->OnFocusLost();
}

void Dispatch() {
  State& state = Immortal<State>();
  state.backKeyDown = false;
  // The queue is taken out first, so input reported by a handler waits for the next call and does
  // not grow the vector being walked.
  for (const auto& handle : std::exchange(state.queue, {})) Guarded(handle);
}

}  // namespace dl::Input
