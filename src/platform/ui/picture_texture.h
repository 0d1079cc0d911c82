// Player pictures that come from outside the game: PNG or JPEG bytes, bounded in size before
// anything is decoded, read into textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/texture2d.h"

namespace brevant {

// Larger files and pictures are refused: a picture is shown at most a few dozen pixels wide.
inline constexpr std::size_t kMaxPictureBytes = 1024 * 1024;
inline constexpr int kMaxPictureSide = 512;

// The picture in `bytes` as RGBA; nothing, with `error` saying why, when the bytes are over
// kMaxPictureBytes, are neither PNG nor JPEG, describe a picture wider or taller than
// kMaxPictureSide, or do not decode.
std::optional<Texture2D> DecodePicture(const std::vector<std::uint8_t>& bytes, std::string name,
                                       std::string& error);

}  // namespace brevant
