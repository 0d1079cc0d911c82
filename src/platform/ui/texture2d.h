// An image made in code (RGBA pixels) that UI images can show.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace brevant {

class Texture2D {
 public:
  Texture2D(int w, int h)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255) {}

  int width;
  int height;
  // RGBA, 8 bits a channel, rows from the bottom up.
  std::vector<std::uint8_t> pixels;

  // Call after changing `pixels` so a renderer holding an uploaded copy refreshes it.
  void MarkChanged() { ++revision_; }
  std::uint64_t revision() const { return revision_; }

 private:
  std::uint64_t revision_ = 0;
};

using Texture2DRef = std::shared_ptr<Texture2D>;

}  // namespace brevant
