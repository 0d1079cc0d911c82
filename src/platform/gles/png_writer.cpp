// Screenshots as PNG files through stb_image_write.
#include <stb_image_write.h>

#include "platform/gles/frame_renderer.h"
#include "platform/log.h"

namespace brevant {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgbaTopDown) {
  if (width <= 0 || height <= 0 ||
      rgbaTopDown.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("Screenshot: no frame to write to " + file.string());
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgbaTopDown.data(), width * 4)) {
    Log::Error("Screenshot: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace brevant
