/// Running the game's frames on the manual clock.
#pragma once

#include <functional>

#include "engine/task.h"

namespace dl::test {

/// The length of one test frame, in seconds.
inline constexpr double kFrameSeconds = 0.02;

/// Before each frame the clock stands still until the HTTP transfers under way have ended, for at
/// most this many real seconds each. A test in which the server stalls should make it short.
void SetHttpPatience(double seconds);

void RunFrames(int count = 1);
void RunSeconds(double seconds);

/// Runs frames until the condition holds; false when it still does not after `limit` seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 60);

/// Runs frames until the task is done, and gives its result or throws its failure.
template <class T>
T Await(const Task<T>& task) {
  if (!RunUntil([&task] { return task.IsDone(); })) throw Exception("the task never completed");
  return task.Result();
}

}  // namespace dl::test
