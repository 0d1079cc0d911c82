// The size check every image decoder makes once the header is read, and the format sniffing.
#include <algorithm>
#include <array>

#include "platform/image_decode.h"

namespace brevant {
namespace {

template <std::size_t N>
bool StartsWith(const std::vector<std::uint8_t>& bytes,
                const std::array<std::uint8_t, N>& signature) {
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

ImageFormat SniffImageFormat(const std::vector<std::uint8_t>& bytes) {
  constexpr std::array<std::uint8_t, 8> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::array<std::uint8_t, 3> kJpeg = {0xFF, 0xD8, 0xFF};
  if (StartsWith(bytes, kPng)) return ImageFormat::Png;
  if (StartsWith(bytes, kJpeg)) return ImageFormat::Jpeg;
  if (bytes.size() >= 2 && bytes[0] == 'P' && (bytes[1] == '5' || bytes[1] == '6'))
    return ImageFormat::Pnm;
  return ImageFormat::Unknown;
}

std::string CheckImageSize(std::uint64_t width, std::uint64_t height, const ImageLimits& limits) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width == 0 || height == 0) return "an empty picture (" + size + ")";
  const auto side = static_cast<std::uint64_t>(limits.maxSide);
  if (width > side || height > side)
    return size + ", over " + std::to_string(side) + " x " + std::to_string(side);
  if (width * height > limits.maxDecodedBytes / 4)
    return size + " is " + std::to_string(width * height * 4) + " bytes decoded, over the " +
           std::to_string(limits.maxDecodedBytes) + " allowed";
  return {};
}

bool ImageSizeRefused(std::uint64_t width, std::uint64_t height, const ImageLimits& limits,
                      std::string& problem) {
  problem = CheckImageSize(width, height, limits);
  return !problem.empty();
}

}  // namespace brevant
