// Screenshots as any image viewer reads them: a PNG decoded with ImageMagick into RGBA rows.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "platform/math/color.h"
#include "support/run_process.h"

namespace brevant::testing {

struct PngImage {
  int width = 0, height = 0;
  std::string rgba;  // rows from the top down
  Color At(int x, int yFromTop) const {
    size_t i = (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    auto b = [&](size_t k) { return static_cast<std::uint8_t>(rgba[i + k]); };
    return Color::FromBytes(b(0), b(1), b(2), b(3));
  }
};

inline PngImage ReadPng(const std::string& file) {
  PngImage img;
  auto size = RunProcess({"/usr/bin/identify", "-format", "%w %h", file});
  std::istringstream(size.out) >> img.width >> img.height;
  img.rgba = RunProcess({"/usr/bin/convert", file, "-depth", "8", "rgba:-"}).out;
  return img;
}

}  // namespace brevant::testing
