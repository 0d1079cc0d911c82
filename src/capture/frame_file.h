// Reads a frame for the GIF encoder from a PNG or binary PPM (P6) file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "capture/frame_image.h"

namespace brevant {

struct FrameFileResult {
  std::optional<FrameImage> frame;  // rows top-down
  std::string error;                // one line naming the file, when there is no frame
};

FrameFileResult ReadFrameFile(const std::filesystem::path& path);

}  // namespace brevant
