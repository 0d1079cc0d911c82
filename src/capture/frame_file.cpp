// Frame files: PNG through libpng, binary PPM or PGM (8 or 16 bits a sample) by our own reader,
// read through the outside-file reader and bounded before any pixel is decoded.
#include "capture/frame_file.h"

#include "platform/image_decode.h"
#include "platform/outside_file.h"

namespace brevant {

FrameFileResult ReadFrameFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  const OutsideFile read = ReadOutsideFile(path, OutsideFileKind::Frame);
  if (!read.ok()) return {std::nullopt, read.error};
  // A GIF's sides are 16-bit numbers; the decoded size stays within what a frame file may hold.
  const ImageLimits limits{65535, MaxFileBytes(OutsideFileKind::Frame)};
  std::string error;
  std::optional<DecodedImage> image;
  switch (SniffImageFormat(read.bytes)) {
    case ImageFormat::Png:
      image = DecodePng(read.bytes, limits, error);
      break;
    case ImageFormat::Pnm:
      image = DecodePnm(read.bytes, limits, error);
      break;
    case ImageFormat::Jpeg:
    case ImageFormat::Unknown:
      return {std::nullopt,
              name + ": not a readable PNG or PPM image (neither PNG nor binary PPM)"};
  }
  if (!image) return {std::nullopt, name + ": not a readable PNG or PPM image (" + error + ")"};
  FrameImage frame;
  frame.width = image->width;
  frame.height = image->height;
  frame.rows = RowOrder::TopDown;
  frame.rgba = std::move(image->rgba);
  return {std::move(frame), {}};
}

}  // namespace brevant
