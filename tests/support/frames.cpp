/*
 * Steps the game by hand: each frame waits for HTTP transfers, advances the manual clock and then
 * runs the frame's work, and the other runners build on that.
 */
#include "support/frames.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/frame.h"
#include "platform/http.h"

namespace dl::test {
namespace {

double httpPatience = 10;

}  // namespace

void SetHttpPatience(double seconds) {
  httpPatience = seconds;
}

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Http::WaitForTransfers(httpPatience);
    Clock::Advance(kFrameSeconds);
    Frame::Step();
  }
}

void RunSeconds(double seconds) {
  // Rounded, since a quotient just below a whole number would otherwise lose a frame.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool RunUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (const double end = Clock::Seconds() + limit; !condition(); RunFrames()) {
    if (Clock::Seconds() >= end) return false;
  }
  return true;
}

}  // namespace dl::test
