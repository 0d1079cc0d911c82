// PNG decoding through stb_image, limited to PNG and to sizes a palette or icon could have.
#include "platform/ui/png_texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>

namespace brevant {

std::optional<Texture2D> DecodePngTexture(const std::vector<std::uint8_t>& bytes, std::string name,
                                          std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = bytes.empty() ? "empty file" : "file too large";
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    error = std::string("not a readable PNG (") + (why ? why : "unknown") + ")";
    return std::nullopt;
  }
  // The file stores the top row first; textures keep the bottom row first.
  Texture2D tex(w, h);
  tex.name = std::move(name);
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  for (size_t row = 0; row < static_cast<size_t>(h); ++row) {
    const stbi_uc* from = pixels + (static_cast<size_t>(h) - 1 - row) * rowBytes;
    std::copy(from, from + rowBytes,
              tex.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
  }
  stbi_image_free(pixels);
  return tex;
}

std::optional<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return DecodePngTexture(bytes, file.filename().string(), error);
}

}  // namespace brevant
