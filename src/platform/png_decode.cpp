// PNG decoding through libpng: limits set before the header is read, the size checked before any
// row is inflated, every ancillary chunk but transparency skipped unread.
#include <png.h>

#include <cstring>

#include "platform/image_decode.h"

namespace brevant {
namespace {

struct PngSource {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
  char error[160] = {};  // libpng's message; a plain buffer, as it is filled before a longjmp
};

void OnError(png_structp png, png_const_charp message) {
  auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
  std::strncpy(source->error, message, sizeof source->error - 1);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (source->bytes->size() - source->at < length) png_error(png, "the file ends early");
  std::memcpy(out, source->bytes->data() + source->at, length);
  source->at += length;
}

// Ancillary chunks the decoder has no use for; skipping them keeps a compressed text or colour
// profile chunk from being inflated at all.
constexpr png_byte kIgnoredChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0"
    "sTER\0tEXt\0tIME\0zTXt";

// Decodes into `image` and `rows`, which the caller owns, as it owns the png struct. Holds no
// object with a destructor in its own frame, as libpng's errors leave it by longjmp.
bool Decode(png_structp png, png_infop info, PngSource& source, const ImageLimits& limits,
            DecodedImage& image, std::vector<png_bytep>& rows, std::string& sizeProblem) {
  if (setjmp(png_jmpbuf(png))) return false;
  // The header's size is checked below, before any row buffer exists, with a message of our own.
  png_set_chunk_cache_max(png, 64);
  png_set_chunk_malloc_max(png, 1024 * 1024);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks,
                              static_cast<int>(sizeof kIgnoredChunks / 5));
  png_set_read_fn(png, &source, &ReadBytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  sizeProblem = CheckImageSize(width, height, limits);
  if (!sizeProblem.empty()) return false;
  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.rgba.resize(rowBytes * height);
  rows.resize(height);
  for (std::size_t y = 0; y < height; ++y) rows[y] = image.rgba.data() + y * rowBytes;
  // Reads the rows and no further: data past the last row is never inflated.
  png_read_image(png, rows.data());
  return true;
}

struct PngStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngStructs() = default;
  PngStructs(const PngStructs&) = delete;
  PngStructs& operator=(const PngStructs&) = delete;
  ~PngStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

}  // namespace

std::optional<DecodedImage> DecodePng(const std::vector<std::uint8_t>& bytes,
                                      const ImageLimits& limits, std::string& error) {
  PngSource source{&bytes};
  PngStructs structs;
  structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, &OnError, &OnWarning);
  if (structs.png) structs.info = png_create_info_struct(structs.png);
  if (!structs.info) {
    error = "out of memory";
    return std::nullopt;
  }
  DecodedImage image;
  std::vector<png_bytep> rows;
  std::string sizeProblem;
  if (Decode(structs.png, structs.info, source, limits, image, rows, sizeProblem)) return image;
  error =
      !sizeProblem.empty() ? sizeProblem : std::string("does not decode (") + source.error + ")";
  return std::nullopt;
}

}  // namespace brevant
