// Picture decoding for pictures from outside the game: PNG through libpng, JPEG through
// libjpeg-turbo, each bounded before a pixel is inflated.
#include "platform/ui/picture_texture.h"

#include "platform/image_decode.h"
#include "platform/ui/decoded_texture.h"

namespace brevant {

std::optional<Texture2D> DecodePicture(const std::vector<std::uint8_t>& bytes, std::string name,
                                       std::string& error) {
  if (bytes.size() > kMaxPictureBytes) {
    error = std::to_string(bytes.size()) + " bytes, over the " + std::to_string(kMaxPictureBytes) +
            " allowed";
    return std::nullopt;
  }
  const ImageLimits limits{kMaxPictureSide, std::uint64_t{kMaxPictureSide} * kMaxPictureSide * 4};
  std::optional<DecodedImage> image;
  switch (SniffImageFormat(bytes)) {
    case ImageFormat::Png:
      image = DecodePng(bytes, limits, error);
      break;
    case ImageFormat::Jpeg:
      image = DecodeJpeg(bytes, limits, error);
      break;
    case ImageFormat::Pnm:
    case ImageFormat::Unknown:
      error = "neither PNG nor JPEG";
      return std::nullopt;
  }
  if (!image) return std::nullopt;
  return TextureFromImage(*image, std::move(name));
}

}  // namespace brevant
