// A counter-based random stream: the n-th number is a pure function of the seed and n, so a hole
// can be rebuilt from its number alone.
#pragma once

#include <cstdint>

namespace brevant {

// What a draw is for. Every reason shares the one counter; the reason never changes a result.
enum class RandomReason : std::int32_t {
  Obstacle = 0,
  PalletteShuffle = 1,
  PalletteGeneration = 2,
  Unfold = 3,
  BonusTile = 4,
  GroundPlacement = 5,
  LandSides = 6,
};

// The 32-bit xxHash of one 4-byte little-endian value.
std::uint32_t XXH32OfInt(std::int32_t value, std::uint32_t seed);

class SeedRandom {
 public:
  static constexpr std::int32_t kDefaultSeed = 123456789;

  SeedRandom() : SeedRandom(kDefaultSeed) {}
  explicit SeedRandom(std::int32_t seedNumber) : seed(seedNumber) {}

  // A number in [min, max - 1]; advances `uses`. The mapping rounds halves to even and clamps, so
  // min gets half a step of probability and max - 1 one and a half.
  int GetRandom(int min, int max, RandomReason reason = RandomReason::Obstacle);

  std::int32_t seed;
  std::int32_t uses = 0;
};

}  // namespace brevant
