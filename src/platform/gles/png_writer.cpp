// Screenshots as PNG files: encoded in memory by stb_image_write, then put in place as the save
// is (a plain file only, flushed, renamed), so a full disk, a pipe or a device at the name is a
// failure, never a silent empty file or a hang.
#include <stb_image_write.h>

#include "platform/gles/frame_renderer.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgbaTopDown) {
  if (width <= 0 || height <= 0 ||
      rgbaTopDown.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("Screenshot: no frame to write to " + file.string());
    return false;
  }
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgbaTopDown.data(), width * 4)) {
    Log::Error("Screenshot: cannot encode " + file.string());
    return false;
  }
  if (!WriteFileAtomically(file, png)) {
    Log::Error("Screenshot: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace brevant
