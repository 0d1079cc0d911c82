// PNG files through stb_image_write, kept private to this file.
#include "capture/png_file.h"

#include <cstring>

#include "platform/local/atomic_file.h"
#include "platform/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace brevant {
namespace {

// Turns a bottom-up picture into PNG bytes in memory and then into a file. WritePngBottomUp flips
// the rows into a copy, and the encoder delivers its output through Append, which may be called
// repeatedly. The file is touched only after encoding succeeds.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePngBottomUp(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint8_t>& rgbaBottomUp) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  if (width <= 0 || height <= 0 ||
      rgbaBottomUp.size() != rowBytes * static_cast<std::size_t>(height)) {
    Log::Error("PNG - no picture to write to " + file.string());
    return false;
  }
  std::vector<std::uint8_t> topDown(rgbaBottomUp.size());
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
    std::memcpy(&topDown[row * rowBytes],
                &rgbaBottomUp[(static_cast<std::size_t>(height) - 1 - row) * rowBytes], rowBytes);
  for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(Append, &png, width, height, 4, topDown.data(),
                              static_cast<int>(rowBytes))) {
    Log::Error("PNG - cannot encode " + file.string());
    return false;
  }
  return WriteFileAtomically(file, png);
}

}  // namespace brevant
