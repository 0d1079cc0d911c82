// xxHash-based draws for hole generation.
#include "generation/seed_random.h"

#include <algorithm>
#include <cmath>

namespace brevant {
namespace {
constexpr std::uint32_t kPrime2 = 2246822519u;
constexpr std::uint32_t kPrime3 = 3266489917u;
constexpr std::uint32_t kPrime4 = 668265263u;
constexpr std::uint32_t kPrime5 = 374761393u;

constexpr std::uint32_t RotateLeft(std::uint32_t v, int r) { return (v << r) | (v >> (32 - r)); }
}  // namespace

std::uint32_t XXH32OfInt(std::int32_t value, std::uint32_t seed) {
  std::uint32_t h = seed + kPrime5 + 4u;
  h += static_cast<std::uint32_t>(value) * kPrime3;
  h = RotateLeft(h, 17) * kPrime4;
  h ^= h >> 15;
  h *= kPrime2;
  h ^= h >> 13;
  h *= kPrime3;
  h ^= h >> 16;
  return h;
}

int SeedRandom::GetRandom(int min, int max, RandomReason /*reason*/) {
  // Wraps like the 32-bit counter it models.
  uses = static_cast<std::int32_t>(static_cast<std::uint32_t>(uses) + 1u);
  std::uint32_t h = XXH32OfInt(uses, static_cast<std::uint32_t>(seed));
  float t = static_cast<float>(h) * (1.0f / 4294967296.0f);
  t = std::clamp(t, 0.0f, 1.0f);
  float fmin = static_cast<float>(min), fmax = static_cast<float>(max);
  float v = fmin + (fmax - fmin) * t;
  auto r = static_cast<long long>(std::nearbyint(v));
  // With max <= min the contract is broken; the upper clamp wins, giving max - 1.
  r = std::max<long long>(r, min);
  r = std::min<long long>(r, static_cast<long long>(max) - 1);
  return static_cast<int>(r);
}

}  // namespace brevant
