/// Chance. Not for secrets: ids and keys come from the platform's crypto.
#pragma once

#include <cstdint>

namespace dl {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  /// Uniform from `min` up to but not including `max`; `min` when that range is empty.
  int Range(int min, int max);
  /// Uniform from `min` up to `max`.
  float Range(float min, float max);

 private:
  std::uint64_t state_;
};

/// The game's one source of chance, for the main thread. It starts from a seed of the system's.
namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t Next();
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace dl
