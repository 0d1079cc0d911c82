// Reading PNG images into textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/texture2d.h"

namespace brevant {

// Decodes PNG bytes as RGBA; nothing, with `error` saying why, when they are not a readable PNG.
std::optional<Texture2D> DecodePngTexture(const std::vector<std::uint8_t>& bytes, std::string name,
                                          std::string& error);
// Reads and decodes a PNG file; the texture is named after the file.
std::optional<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string& error);

}  // namespace brevant
