// An image held in memory as RGBA pixels (made in code or read from a file) that UI images and
// the palette reader use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace brevant {

class Texture2D {
 public:
  Texture2D(int w, int h)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255) {}

  int width;
  int height;
  // RGBA, 8 bits a channel, rows from the bottom up.
  std::vector<std::uint8_t> pixels;
  std::string name;  // the file it was read from, for log lines

  // A picture drawn in nine slices: the corners as they are, the edges and the middle
  // stretched. The texture stands for a picture of `width` x `height` pixels; its first `left`
  // columns are that picture's left edge, its last `right` its right edge, and the one between
  // them is repeated across the middle (likewise `bottom`, `top` and the rows).
  struct NineSlice {
    int left = 0, right = 0, bottom = 0, top = 0;
    float width = 0, height = 0;
  };
  std::optional<NineSlice> nineSlice;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The pixel at column x, row y counted from the bottom; clear black outside the image.
  Color GetPixel(int x, int y) const {
    if (!Contains(x, y)) return Color::Clear();
    const std::uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
  }

  // Call after changing `pixels` so a renderer holding an uploaded copy refreshes it.
  void MarkChanged() { ++revision_; }
  std::uint64_t revision() const { return revision_; }

 private:
  std::uint64_t revision_ = 0;
};

using Texture2DRef = std::shared_ptr<Texture2D>;

}  // namespace brevant
