// Writing a picture as a PNG file (the screenshot shared when there is no GIF).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brevant {

// RGBA rows from the bottom up, as render textures hold them; the file is upright and opaque,
// written whole or not at all. False (logged) when it cannot be written.
bool WritePngBottomUp(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint8_t>& rgbaBottomUp);

}  // namespace brevant
