// Frame files through stb_image (PNG and PNM only), kept private to this file.
#include "capture/frame_file.h"

#include <cstring>
#include <system_error>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_PNM
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

namespace brevant {
namespace {

struct StbPixels {
  stbi_uc* data = nullptr;
  ~StbPixels() { stbi_image_free(data); }
};

}  // namespace

FrameFileResult ReadFrameFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return {std::nullopt, name + ": no such file"};
  if (!std::filesystem::is_regular_file(status))
    return {std::nullopt, name + ": not a regular file"};

  int width = 0;
  int height = 0;
  int channels = 0;
  StbPixels pixels;
  pixels.data = stbi_load(name.c_str(), &width, &height, &channels, 4);
  if (pixels.data == nullptr) {
    const char* reason = stbi_failure_reason();
    return {std::nullopt, name + ": not a readable PNG or PPM image (" +
                              (reason ? reason : "unknown fault") + ")"};
  }
  FrameImage frame;
  frame.width = width;
  frame.height = height;
  frame.rows = RowOrder::TopDown;
  frame.rgba.assign(pixels.data, pixels.data + static_cast<std::size_t>(width) *
                                                   static_cast<std::size_t>(height) * 4);
  return {std::move(frame), {}};
}

}  // namespace brevant
