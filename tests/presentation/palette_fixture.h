// Palette images painted in memory for the theme tests, and PNG bytes of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/math/color.h"
#include "platform/ui/texture2d.h"

namespace brevant::test {

inline void SetPixel(Texture2D& t, int x, int y, Color c) {
  std::uint8_t* p =
      &t.pixels[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) *
                4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

// An image of width/8-pixel cells, all black, to be painted with PaintCell.
inline Texture2D BlankPalette(int width, int height) {
  Texture2D t(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(t, x, y, Color::Black());
  return t;
}

// Paints cell (column, row from the top) as an artist would: the colour over the left half, its
// alpha as a grey over the right half.
inline void PaintCell(Texture2D& t, int column, int row, Color c) {
  const int cell = t.width / 8;
  for (int dy = 0; dy < cell; ++dy)
    for (int dx = 0; dx < cell; ++dx) {
      int x = column * cell + dx, yFromTop = row * cell + dy;
      if (x >= t.width || yFromTop >= t.height) continue;
      Color paint = dx < cell / 2 ? c.WithAlpha(1) : Color{c.a, c.a, c.a, 1};
      SetPixel(t, x, t.height - 1 - yFromTop, paint);
    }
}

// A colour of whole bytes, so it survives the trip through 8-bit pixels exactly.
inline Color ByteColor(int r, int g, int b, int a = 255) {
  return Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                          static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a));
}

inline std::vector<std::uint8_t> EncodePng(const Texture2D& t) {
  // PNG stores the top row first.
  std::vector<std::uint8_t> topDown(t.pixels.size());
  const size_t rowBytes = static_cast<size_t>(t.width) * 4;
  for (size_t row = 0; row < static_cast<size_t>(t.height); ++row)
    std::copy_n(t.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                topDown.begin() + static_cast<std::ptrdiff_t>(
                                      (static_cast<size_t>(t.height) - 1 - row) * rowBytes));
  std::vector<std::uint8_t> out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx);
        auto* d = static_cast<std::uint8_t*>(data);
        bytes->insert(bytes->end(), d, d + size);
      },
      &out, t.width, t.height, 4, topDown.data(), static_cast<int>(rowBytes));
  return out;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace brevant::test
