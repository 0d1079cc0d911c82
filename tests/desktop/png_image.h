// Reading the game's PNG screenshots the way any image viewer would, for window tests.
#pragma once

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
    size_t i = (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    auto b = [&](size_t k) { return static_cast<std::uint8_t>(rgba[i + k]); };
    return Color::FromBytes(b(0), b(1), b(2), b(3));
  }
};

// Decodes a PNG with ImageMagick.
inline Image ReadPng(const std::string& file) {
  Image img;
  auto size = RunProcess({"/usr/bin/identify", "-format", "%w %h", file});
  std::istringstream(size.out) >> img.width >> img.height;
  img.rgba = RunProcess({"/usr/bin/convert", file, "-depth", "8", "rgba:-"}).out;
  return img;
}

}  // namespace brevant::testing
