// Rounding, Euler angles and rotation maths.
#include <gtest/gtest.h>

#include "platform/math/quaternion.h"

namespace brevant {
namespace {

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
  const struct {
    float in, out;
  } cases[] = {{2.5f, 2}, {3.5f, 4},  {-2.5f, -2},  {-3.5f, -4},
               {0.5f, 0}, {-0.5f, 0}, {1.4999f, 1}, {2.51f, 3}};
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace brevant
