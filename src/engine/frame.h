/// The frame loop's one step, and game time as the frames count it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/event.h"

namespace dl::Frame {

/// Reads the clock and runs one frame. It does not draw.
void Step();

/// The number of frames begun so far.
std::int64_t Count();

/// Seconds between the last frame and this one. A long stall counts as a short one, so that
/// animations and countdowns go on from where they were.
float DeltaTime();

/// Game time: the sum of the frames' durations. It stands still during a frame.
double Time();

/// Whether game time has come to `time`, give or take rounding.
bool HasReached(double time);

/// Raised at the start of every frame, for services that must be polled.
Event<>& Began();

/// Runs the action at the start of the next frame. Any thread may call this.
void Post(std::function<void()> action);

}  // namespace dl::Frame
