// NeuQuant: few-colour images give back their colours, and lookups find the nearest entry.
#include "capture/neuquant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <vector>

namespace brevant {
namespace {

using Colour = NeuQuant::Colour;

int Distance(const Colour& a, int r, int g, int b) {
  return std::abs(a[0] - r) + std::abs(a[1] - g) + std::abs(a[2] - b);
}

// Stripes of the colours, `run` pixels each, `pixels` pixels in all.
std::vector<std::uint8_t> Stripes(const std::vector<Colour>& colours, int pixels, int run) {
  std::vector<std::uint8_t> rgb;
  for (int i = 0; i < pixels; ++i) {
    const Colour& c = colours[static_cast<std::size_t>(i / run) % colours.size()];
    rgb.insert(rgb.end(), c.begin(), c.end());
  }
  return rgb;
}

// Each colour of the image trains its own neuron, which settles on it: the palette holds every
// colour (within a unit or two of rounding per channel), every pixel maps to that entry, and
// distinct colours get distinct entries. The 4-pixel case is shorter than one sampling step.
TEST(NeuQuant, FewColourImagesGiveBackTheirColours) {
  struct Case {
    std::vector<Colour> colours;
    int pixels;
    int netSize;
    int sampleFactor;
    int run;
  };
  const std::vector<Colour> theme = {
      {231, 76, 60}, {46, 204, 113}, {52, 152, 219}, {241, 196, 15}, {255, 255, 255}};
  const Case cases[] = {
      {theme, 300 * 200, 256, 10, 7},
      {theme, 300 * 200, 16, 1, 300},
      {{{0, 0, 0}, {255, 255, 255}}, 5000, 2, 10, 50},
      {{{10, 200, 30}, {250, 5, 128}}, 4, 256, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.colours.size() << " colours, " << c.pixels << " pixels, "
                                    << c.netSize << " neurons");
    const std::vector<std::uint8_t> rgb = Stripes(c.colours, c.pixels, c.run);
    const NeuQuant network(rgb, c.netSize, c.sampleFactor);
    ASSERT_EQ(network.ColorMap().size(), static_cast<std::size_t>(c.netSize));
    std::set<int> used;
    for (const Colour& colour : c.colours) {
      const int index = network.Map(colour[0], colour[1], colour[2]);
      ASSERT_GE(index, 0);
      ASSERT_LT(index, c.netSize);
      const Colour& entry = network.ColorMap()[static_cast<std::size_t>(index)];
      EXPECT_LE(Distance(entry, colour[0], colour[1], colour[2]), 3)
          << "entry " << int(entry[0]) << "," << int(entry[1]) << "," << int(entry[2]) << " for "
          << int(colour[0]) << "," << int(colour[1]) << "," << int(colour[2]);
      used.insert(index);
    }
    EXPECT_EQ(used.size(), c.colours.size());
  }
}

// The search starts at the entries whose green is nearest and stops once green alone is as far
// as the best match: it must still find an entry at the least distance, as a full scan does.
TEST(NeuQuant, MapFindsTheNearestEntry) {
  std::mt19937 random(6);
  for (int netSize : {256, 37, 2}) {
    std::vector<std::uint8_t> rgb(3 * 20000);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
      // A smooth ramp with noise, as rendered frames have.
      const int t = static_cast<int>((i / 3) % 256);
      rgb[i] = static_cast<std::uint8_t>(t);
      rgb[i + 1] = static_cast<std::uint8_t>((t * 3 + static_cast<int>(random() % 40)) % 256);
      rgb[i + 2] = static_cast<std::uint8_t>(255 - t);
    }
    const NeuQuant network(rgb, netSize, 3);
    for (int probe = 0; probe < 3000; ++probe) {
      const int r = static_cast<int>(random() % 256);
      const int g = static_cast<int>(random() % 256);
      const int b = static_cast<int>(random() % 256);
      int nearest = 1 << 30;
      for (const Colour& entry : network.ColorMap())
        nearest = std::min(nearest, Distance(entry, r, g, b));
      const int index = network.Map(r, g, b);
      ASSERT_EQ(Distance(network.ColorMap()[static_cast<std::size_t>(index)], r, g, b), nearest)
          << netSize << " neurons, colour " << r << "," << g << "," << b;
    }
  }
}

}  // namespace
}  // namespace brevant
