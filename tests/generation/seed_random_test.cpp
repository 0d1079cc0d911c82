// Reproducible random draws.
#include "generation/seed_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brevant {
namespace {

std::vector<int> Draw(int seed, int min, int max, int count) {
  // A new generator for each call starts the counter afresh, so the result depends on the
  // arguments alone.
  SeedRandom r(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(r.GetRandom(min, max));
  return out;
}

TEST(SeedRandom, ReproducesTheWorkedExamples) {
  EXPECT_EQ(Draw(1, 0, 10, 5), (std::vector<int>{9, 4, 0, 6, 4}));
  EXPECT_EQ(Draw(2053, 0, 10, 5), (std::vector<int>{9, 9, 9, 1, 1}));
}

// On a range of 2^23 a draw is the hash as a float times 2^-9. A float of a hash at or above 2^31
// is a whole multiple of 2^8, so one that is an odd multiple lands exactly on a half, which goes
// to the even neighbour. The 26th draw of seed 1 is such a half, between an even number and the
// next (so rounding halves up would give the odd one).
TEST(SeedRandom, AnExactHalfOnARangeOfTwoToTheTwentyThirdGoesToTheEvenNeighbour) {
  constexpr int kRange = 1 << 23;
  const std::uint32_t h = XXH32OfInt(26, 1);
  ASSERT_GE(h, 1u << 31);
  const auto asFloat = static_cast<std::uint64_t>(static_cast<float>(h));
  ASSERT_EQ(asFloat % 512, 256u) << "the 26th draw is no half";
  const auto below = static_cast<int>(asFloat / 512);
  SeedRandom r(1);
  for (int i = 1; i < 26; ++i) r.GetRandom(0, kRange);
  EXPECT_EQ(r.GetRandom(0, kRange), below % 2 == 0 ? below : below + 1)
      << "between " << below << " and " << below + 1;
}

TEST(SeedRandom, SingleValueRangeStillAdvances) {
  SeedRandom r(99);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.GetRandom(4, 5), 4);
  EXPECT_EQ(r.uses, 5);
}

TEST(SeedRandom, EmptyRangeClampsToMaxMinusOne) {
  SeedRandom r(3);
  EXPECT_EQ(r.GetRandom(5, 5), 4);
  // The upper clamp wins even over min, so an empty range returns a value below min.
  EXPECT_EQ(r.GetRandom(5, 2), 1);
}

TEST(SeedRandom, ReasonNeverChangesTheResult) {
  SeedRandom a(42), b(42);
  int a1 = a.GetRandom(0, 100, RandomReason::Obstacle);
  int a2 = a.GetRandom(0, 100, RandomReason::LandSides);
  int b1 = b.GetRandom(0, 100, RandomReason::LandSides);
  int b2 = b.GetRandom(0, 100, RandomReason::Obstacle);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
}

TEST(SeedRandom, EndsOfTheRangeGetHalfAndOneAndAHalfSteps) {
  SeedRandom r(12345);
  int counts[3] = {0, 0, 0};
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[r.GetRandom(0, 3)];
  // Over three values the scaled draw runs from 0 to 3. Below 0.5 it rounds to 0, a sixth of the
  // range; 0.5 to 1.5 gives 1, a third; the rest gives 2, since 3 is clamped down, which makes a
  // half.
  EXPECT_NEAR(counts[0] / double(n), 1.0 / 6, 0.01);
  EXPECT_NEAR(counts[1] / double(n), 1.0 / 3, 0.01);
  EXPECT_NEAR(counts[2] / double(n), 1.0 / 2, 0.01);
}

}  // namespace
}  // namespace brevant
