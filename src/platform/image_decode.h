// Decoding images that come from outside the game: PNG through libpng, JPEG through
// libjpeg-turbo, binary PNM (P5, P6) by a reader of our own. Each reads the header first and
// refuses a picture wider, taller or larger once decoded than its limits before any pixel is
// inflated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevant {

struct ImageLimits {
  int maxSide = 0;                    // widest and tallest accepted, in pixels
  std::uint64_t maxDecodedBytes = 0;  // largest accepted width × height × 4
};

// RGBA pixels, 4 bytes a pixel, the top row first.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

enum class ImageFormat { Png, Jpeg, Pnm, Unknown };

// What the first bytes say the image is.
ImageFormat SniffImageFormat(const std::vector<std::uint8_t>& bytes);

// Each returns nothing, with `error` saying why in a few words, for bytes that are not a whole,
// readable image of its format within `limits`. A damaged image is refused, never half shown.
std::optional<DecodedImage> DecodePng(const std::vector<std::uint8_t>& bytes,
                                      const ImageLimits& limits, std::string& error);
std::optional<DecodedImage> DecodeJpeg(const std::vector<std::uint8_t>& bytes,
                                       const ImageLimits& limits, std::string& error);
// Binary grey (P5) or colour (P6) PNM of 8 or 16 bits a sample (maxval up to 65535).
std::optional<DecodedImage> DecodePnm(const std::vector<std::uint8_t>& bytes,
                                      const ImageLimits& limits, std::string& error);

// The check every decoder makes once the header is read: empty if `width` × `height` is within
// `limits`, else why not.
std::string CheckImageSize(std::uint64_t width, std::uint64_t height, const ImageLimits& limits);
// The same check for the decoders that read through setjmp: true when refused, with the reason in
// `problem`. Defined in its own file, so the reason's string is never built in a frame that a
// longjmp may leave.
bool ImageSizeRefused(std::uint64_t width, std::uint64_t height, const ImageLimits& limits,
                      std::string& problem);

}  // namespace brevant
