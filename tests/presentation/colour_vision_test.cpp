// The colour difference and the colour-blindness simulation the themes are checked with.
#include "presentation/colour_vision.h"

#include <gtest/gtest.h>

namespace brevant {
namespace {

Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
          static_cast<float>(rgb & 0xff) / 255};
}

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data (2005), which covers the formula's
// corners: hue wrapping, the mean hue across 0 degrees, grey against colour.
TEST(ColourVision, TheDifferenceFollowsTheCiede2000TestData) {
  struct Case {
    Lab a, b;
    double expected;
  };
  const Case cases[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
      {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
      {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaE2000(c.a, c.b), c.expected, 1e-4) << c.expected;
    EXPECT_NEAR(DeltaE2000(c.b, c.a), c.expected, 1e-4) << "symmetric " << c.expected;
  }
}

// The figures measured independently on the earlier themes' colours, normal and simulated.
TEST(ColourVision, TheSimulatedDichromaciesGiveTheMeasuredDistances) {
  struct Case {
    unsigned a, b;
    Vision vision;
    double expected;
  };
  const Case cases[] = {
      {0x2e9e5b, 0xe8a317, Vision::Normal, 40.7},  // Dusk's start and end
      {0x2e9e5b, 0xe8a317, Vision::Protanopia, 13.2},
      {0xd62839, 0x9c5b33, Vision::Normal, 19.0},  // Desert's end and land
      {0xd62839, 0x9c5b33, Vision::Deuteranopia, 5.1},
      {0x3a9e4a, 0xe8a317, Vision::Normal, 39.4},  // Orchard's start and end
      {0x3a9e4a, 0xe8a317, Vision::Protanopia, 10.5},
      {0xe5322d, 0xc4533b, Vision::Normal, 6.8},  // Meadow's refused flash on its shape
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SeenDifference(Hex(c.a), Hex(c.b), c.vision), c.expected, 0.1)
        << std::hex << c.a << " " << c.b << " " << VisionName(c.vision);
  // Simulation leaves greys grey, and normal vision leaves every colour as it is.
  const Color grey = Hex(0x808080);
  EXPECT_NEAR(DeltaE2000(SimulateVision(grey, Vision::Deuteranopia), grey), 0, 0.5);
  EXPECT_EQ(DeltaE2000(SimulateVision(Hex(0x2e9e5b), Vision::Normal), Hex(0x2e9e5b)), 0);
}

}  // namespace
}  // namespace brevant
