// Binary PNM (P5 grey, P6 colour) decoding: a header of whitespace-separated decimal numbers with
// comments, then 8- or 16-bit samples; the size checked before the pixels are read.
#include <cstddef>

#include "platform/image_decode.h"

namespace brevant {
namespace {

class HeaderReader {
 public:
  explicit HeaderReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  // The next decimal number after whitespace and comments; nothing when there is none or it is
  // beyond `max`.
  std::optional<std::uint64_t> Number(std::uint64_t max) {
    SkipSpaceAndComments();
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '9') {
      value = value * 10 + (bytes_[at_] - '0');
      if (value > max) return std::nullopt;
      ++at_;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }
  // The single whitespace byte that ends the header.
  bool EndOfHeader() {
    if (at_ >= bytes_.size() || !IsSpace(bytes_[at_])) return false;
    ++at_;
    return true;
  }
  std::size_t position() const { return at_; }

 private:
  static bool IsSpace(std::uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  }
  void SkipSpaceAndComments() {
    while (at_ < bytes_.size()) {
      if (IsSpace(bytes_[at_])) ++at_;
      else if (bytes_[at_] == '#')
        while (at_ < bytes_.size() && bytes_[at_] != '\n') ++at_;
      else break;
    }
  }
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 2;  // past the magic number
};

}  // namespace

std::optional<DecodedImage> DecodePnm(const std::vector<std::uint8_t>& bytes,
                                      const ImageLimits& limits, std::string& error) {
  if (SniffImageFormat(bytes) != ImageFormat::Pnm) {
    error = "not a binary PNM (P5 or P6)";
    return std::nullopt;
  }
  const int channels = bytes[1] == '6' ? 3 : 1;
  HeaderReader header(bytes);
  const auto side = static_cast<std::uint64_t>(limits.maxSide);
  const auto width = header.Number(side);
  const auto height = width ? header.Number(side) : std::nullopt;
  if (!width || !height) {
    error = "a width or height that is missing or over " + std::to_string(side);
    return std::nullopt;
  }
  if (std::string problem = CheckImageSize(*width, *height, limits); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  const auto maxval = header.Number(65535);
  if (!maxval || *maxval == 0 || !header.EndOfHeader()) {
    error = "no maximum sample value from 1 to 65535 ending the header";
    return std::nullopt;
  }
  const std::size_t sampleBytes = *maxval > 255 ? 2 : 1;
  const std::size_t pixels = static_cast<std::size_t>(*width * *height);
  const std::size_t needed = pixels * static_cast<std::size_t>(channels) * sampleBytes;
  const std::size_t available = bytes.size() - header.position();
  if (available < needed) {
    error = std::to_string(available) + " bytes of pixels, short of the " + std::to_string(needed) +
            " a " + std::to_string(*width) + " x " + std::to_string(*height) + " picture needs";
    return std::nullopt;
  }
  DecodedImage image;
  image.width = static_cast<int>(*width);
  image.height = static_cast<int>(*height);
  image.rgba.resize(pixels * 4);
  const std::uint8_t* in = bytes.data() + header.position();
  auto sample = [&]() -> std::uint8_t {
    std::uint32_t v = *in++;
    if (sampleBytes == 2) v = (v << 8) | *in++;
    if (v > *maxval) v = static_cast<std::uint32_t>(*maxval);
    // Scaled to 0..255 with rounding.
    return static_cast<std::uint8_t>((v * 255 + *maxval / 2) / *maxval);
  };
  for (std::size_t p = 0; p < pixels; ++p) {
    std::uint8_t* out = image.rgba.data() + p * 4;
    if (channels == 3) {
      out[0] = sample();
      out[1] = sample();
      out[2] = sample();
    } else {
      out[0] = out[1] = out[2] = sample();
    }
    out[3] = 255;
  }
  return image;
}

}  // namespace brevant
