// PNG decoding through libpng: limits set before the header is read, the size checked before any
// row is inflated, every ancillary chunk but transparency skipped unread.
#include <png.h>
#include <zlib.h>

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
  if (ImageSizeRefused(width, height, limits, sizeProblem)) return false;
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

std::uint32_t BigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// libpng inflates whatever compressed data follows the last row before it finishes (to check
// the stream's end), so a small file can hold a stream far longer than its picture: a bomb that
// costs seconds to refuse. This inflates the picture's data first, into nothing, and stops at the
// most the header's size can need: an error when the stream runs on past it.
std::string StreamLongerThanPicture(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 33) return {};
  const std::uint64_t width = BigEndian(&bytes[16]), height = BigEndian(&bytes[20]);
  const std::uint64_t depth = bytes[24], colorType = bytes[25];
  const std::uint64_t channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
  // Every row with its filter byte; interlacing adds a filter byte per row of each pass.
  const std::uint64_t rowBytes = (width * channels * depth + 7) / 8;
  const std::uint64_t most = (rowBytes + 1) * height + 15 * height + 65536;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  std::uint8_t sink[16384];
  std::uint64_t inflated = 0;
  std::string problem;
  int status = Z_OK;
  for (std::size_t at = 8; at + 12 <= bytes.size() && status == Z_OK && problem.empty();) {
    const std::uint32_t length = BigEndian(&bytes[at]);
    if (length > bytes.size() - at - 12) break;  // damaged: libpng says so
    if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) {
      z.next_in = const_cast<Bytef*>(&bytes[at + 8]);
      z.avail_in = length;
      while (z.avail_in > 0 && status == Z_OK) {
        z.next_out = sink;
        z.avail_out = sizeof sink;
        status = inflate(&z, Z_NO_FLUSH);
        inflated += sizeof sink - z.avail_out;
        if (inflated > most) {
          problem = "its compressed data inflates past the " + std::to_string(most) +
                    " bytes a picture of its size can hold";
          break;
        }
        if (status == Z_BUF_ERROR) status = Z_OK;  // no progress without more input
        if (z.avail_out != 0 && z.avail_in == 0) break;
      }
    }
    at += 12 + length;
  }
  inflateEnd(&z);
  return problem;
}

}  // namespace

std::optional<DecodedImage> DecodePng(const std::vector<std::uint8_t>& bytes,
                                      const ImageLimits& limits, std::string& error) {
  // Only a header within the limits is worth the look: the decoder refuses the others unread.
  if (bytes.size() >= 24 &&
      CheckImageSize(BigEndian(&bytes[16]), BigEndian(&bytes[20]), limits).empty()) {
    if (std::string bomb = StreamLongerThanPicture(bytes); !bomb.empty()) {
      error = bomb;
      return std::nullopt;
    }
  }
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
