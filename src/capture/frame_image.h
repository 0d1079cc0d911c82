// One true-colour frame handed to the GIF writer: RGBA pixels and the order of their rows.
#pragma once

#include <cstdint>
#include <vector>

namespace brevant {

// Render textures read back from the bottom row up; image files start at the top.
enum class RowOrder { BottomUp, TopDown };

struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, width × height pixels
  RowOrder rows = RowOrder::BottomUp;
};

}  // namespace brevant
