/*
 * Drives the frame loop and paints the scene to a window or a bitmap. Each round handles events
 * until the next frame is due, steps the frame, and repaints only if the scene's revision has
 * moved. The time of the last repaint then sets the pace.
 */
#include "engine/screen.h"

#include "engine/backend/offscreen.h"
#include "engine/backend/window.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/stage.h"

namespace dl::Screen {
namespace {

constexpr Color kBackground{0, 0, 0, 1};

constexpr double kBusyFrame = 1.0 / 60;
/// Timers and the network are served at this pace once the picture has stood still for a moment.
constexpr double kIdleFrame = 1.0 / 20;
constexpr double kIdleAfter = 0.5;

bool sleepAllowed = true;

}  // namespace

void Run(backend::Window& window) {
  DrawList list;
  std::uint64_t shownRevision = 0;
  double lastChange = 0;
  for (double nextFrame = 0; window.HandleEvents(nextFrame - Clock::Seconds());) {
    const double begun = Clock::Seconds();
    Frame::Step();
    if (shownRevision != Scene::Revision()) {
      Guarded([&] {
        Stage::Paint(list);
        window.Present(list, kBackground);
      });
      // The exchange gives back the revision shown before, which is 0 only the first time.
      if (std::exchange(shownRevision, Scene::Revision()) == 0) Log::Info("First frame");
      lastChange = begun;
    }
    const Widget* const focus = Input::Focus();
    window.SetTextInputArea(focus ? std::optional(focus->Object().WorldRect()) : std::nullopt);
    window.SetScreenSleepAllowed(sleepAllowed);
    // Counted from the frame's start, so its own work is part of the period. After a change at
    // 10.0, a frame at 10.4 is followed after 1/60 s, one at 10.5 after 1/20 s.
    nextFrame = begun + (begun - lastChange < kIdleAfter ? kBusyFrame : kIdleFrame);
  }
}

Bitmap Capture() {
  // Paint takes placements as they are, so layout has to come first.
  Stage::LayOut();
  DrawList list;
  Stage::Paint(list);
  const Vec2 size = Scene::ScreenSize();
  backend::Offscreen target(static_cast<int>(size.x), static_cast<int>(size.y));
  target.Draw(list, kBackground);
  return target.Read();
}

void SetSleepAllowed(bool allowed) {
  sleepAllowed = allowed;
}

}  // namespace dl::Screen
