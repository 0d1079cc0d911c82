// Screenshots as a player's image viewer reads them (ImageMagick), and colour checks on them.
#pragma once

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/math/color.h"
#include "support/run_process.h"

namespace brevant::testing {

struct Image {
  int width = 0, height = 0;
  std::string rgba;  // rows from the top down
  Color At(int x, int yFromTop) const {
    size_t i =
        (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    auto b = [&](size_t k) { return static_cast<std::uint8_t>(rgba[i + k]); };
    return Color::FromBytes(b(0), b(1), b(2), b(3));
  }
};

// Decodes a PNG with ImageMagick, as any image viewer would read it.
inline Image ReadPng(const std::string& file) {
  Image img;
  auto size = RunProcess({"/usr/bin/identify", "-format", "%w %h", file});
  std::istringstream(size.out) >> img.width >> img.height;
  img.rgba = RunProcess({"/usr/bin/convert", file, "-depth", "8", "rgba:-"}).out;
  return img;
}

inline bool Near(Color a, Color b, float tolerance = 4 / 255.0f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(Color c) {
  return "(" + std::to_string(ToByte(c.r)) + ", " + std::to_string(ToByte(c.g)) + ", " +
         std::to_string(ToByte(c.b)) + ")";
}

}  // namespace brevant::testing
