// PNG decoding through libpng, limited to sizes a palette or icon could have.
#include "platform/ui/png_texture.h"

#include "platform/image_decode.h"
#include "platform/outside_file.h"
#include "platform/ui/decoded_texture.h"

namespace brevant {

std::optional<Texture2D> DecodePngTexture(const std::vector<std::uint8_t>& bytes, std::string name,
                                          std::string& error) {
  // Palette images are a few dozen pixels; icons and screenshots a few thousand at most.
  const ImageLimits limits{8192, 32ull * 1024 * 1024};
  std::optional<DecodedImage> image = DecodePng(bytes, limits, error);
  if (!image) return std::nullopt;
  return TextureFromImage(*image, std::move(name));
}

std::optional<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string& error) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::ContentImage);
  if (!read.ok()) {
    error = read.error;
    return std::nullopt;
  }
  std::optional<Texture2D> tex = DecodePngTexture(read.bytes, file.filename().string(), error);
  if (!tex) error = file.string() + ": " + error;
  return tex;
}

}  // namespace brevant
