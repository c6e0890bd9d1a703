/// The one source of time. Any thread may read it; tests and the test driver make it manual.
#pragma once

#include <cstdint>

namespace dl::Clock {

/// Real seconds since start-up. It never runs backwards.
double Seconds();

/// The device's date and time, in milliseconds since 1970-01-01 00:00 UTC.
std::int64_t UnixMillis();

/// Stops the clock at the given date. From then on only `Advance` moves it.
void UseManual(std::int64_t unixMillis);
void Advance(double seconds);

}  // namespace dl::Clock
