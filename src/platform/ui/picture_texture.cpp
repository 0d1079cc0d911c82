// Picture decoding through a private copy of stb_image, limited to PNG and JPEG.
#include "platform/ui/picture_texture.h"

#include <algorithm>
#include <array>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>

namespace brevant {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(const std::vector<std::uint8_t>& bytes,
                const std::array<std::uint8_t, N>& signature) {
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

struct StbPixels {
  stbi_uc* data = nullptr;
  ~StbPixels() { stbi_image_free(data); }
};

std::string Reason() {
  const char* why = stbi_failure_reason();
  return why ? why : "unknown fault";
}

}  // namespace

std::optional<Texture2D> DecodePicture(const std::vector<std::uint8_t>& bytes, std::string name,
                                       std::string& error) {
  if (bytes.size() > kMaxPictureBytes) {
    error = std::to_string(bytes.size()) + " bytes, over the " + std::to_string(kMaxPictureBytes) +
            " allowed";
    return std::nullopt;
  }
  if (!StartsWith(bytes, kPngSignature) && !StartsWith(bytes, kJpegSignature)) {
    error = "neither PNG nor JPEG";
    return std::nullopt;
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The header alone says how large the picture is, so an oversized one is never decoded.
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
    error = "unreadable header (" + Reason() + ")";
    return std::nullopt;
  }
  if (w > kMaxPictureSide || h > kMaxPictureSide) {
    error = std::to_string(w) + " x " + std::to_string(h) + ", over " +
            std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
    return std::nullopt;
  }
  StbPixels pixels;
  pixels.data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!pixels.data) {
    error = "does not decode (" + Reason() + ")";
    return std::nullopt;
  }
  // The file stores the top row first; textures keep the bottom row first.
  Texture2D tex(w, h);
  tex.name = std::move(name);
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  for (std::size_t row = 0; row < static_cast<std::size_t>(h); ++row) {
    const stbi_uc* from = pixels.data + (static_cast<std::size_t>(h) - 1 - row) * rowBytes;
    std::copy(from, from + rowBytes,
              tex.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
  }
  return tex;
}

}  // namespace brevant
