/*
 * Produces random numbers from a single 64-bit state, and offers one shared source behind the free
 * functions. Both ranges draw exactly one `Next`, except an empty integer range, which draws none
 * and so leaves the sequence untouched.
 */
#include "engine/random.h"

#include <random>

namespace dl {

std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // With 64 bits against a span of at most 32, the remainder's bias is beyond measuring.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // `Range(3, 7)` has a span of 4, so a draw of 10 gives 3 + 2 = 5.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  // The top 24 bits fit a float exactly, and scaling makes them a share from 0 to just under 1.
  return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24F;
}

namespace Random {
namespace {

RandomSource& Source() {
  static RandomSource source(std::random_device{}());
  return source;
}

}  // namespace

void Seed(std::uint64_t seed) {
  Source() = RandomSource(seed);
}

std::uint64_t Next() {
  return Source().Next();
}

int Range(int min, int max) {
  return Source().Range(min, max);
}

float Range(float min, float max) {
  return Source().Range(min, max);
}

}  // namespace Random
}  // namespace dl
