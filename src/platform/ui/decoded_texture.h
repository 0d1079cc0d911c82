// A texture made of a decoded image: the image's top row first becomes the texture's bottom row
// first.
#pragma once

#include <algorithm>
#include <string>

#include "platform/image_decode.h"
#include "platform/ui/texture2d.h"

namespace brevant {

inline Texture2D TextureFromImage(const DecodedImage& image, std::string name) {
  Texture2D tex(image.width, image.height);
  tex.name = std::move(name);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  const auto rows = static_cast<std::size_t>(image.height);
  for (std::size_t row = 0; row < rows; ++row) {
    const auto from = image.rgba.begin() + static_cast<std::ptrdiff_t>((rows - 1 - row) * rowBytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              tex.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
  }
  return tex;
}

}  // namespace brevant
