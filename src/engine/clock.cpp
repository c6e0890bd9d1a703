#include "engine/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace dl::Clock {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::milliseconds;

const auto startUp = std::chrono::steady_clock::now();

std::atomic<bool> manual = false;
std::atomic<std::int64_t> manualMicros = 0;
std::atomic<std::int64_t> manualDateAtZero = 0;

}  // namespace

double Seconds() {
  const std::int64_t micros =
      manual ? manualMicros.load()
             : duration_cast<microseconds>(std::chrono::steady_clock::now() - startUp).count();
  return static_cast<double>(micros) / 1e6;
}

std::int64_t UnixMillis() {
  if (manual) return manualDateAtZero + manualMicros / 1000;
  return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void UseManual(std::int64_t unixMillis) {
  manualDateAtZero = unixMillis - manualMicros / 1000;
  manual = true;
}

void Advance(double seconds) {
  manualMicros += std::llround(seconds * 1e6);
}

}  // namespace dl::Clock
