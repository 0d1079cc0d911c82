// JPEG decoding through libjpeg-turbo: the size checked once the header is read and before
// decompression starts, every warning about damaged data taken as a refusal, and a bound on the
// number of progressive scans (each pass over a many-scan file costs a full decode).
// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <stddef.h>
#include <stdio.h>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

#include "platform/image_decode.h"

namespace brevant {
namespace {

// Real pictures have at most a dozen or so scans; thousands make a file slow to decode.
constexpr int kMaxScans = 100;

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to this
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// A warning (level -1) means damaged data; libjpeg would fill in grey and go on.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnError(info);
}

void OnProgress(j_common_ptr info) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(info);
  if (cinfo->is_decompressor && cinfo->input_scan_number > kMaxScans) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
    std::longjmp(errors->jump, 1);
  }
}

// Decodes into `image`, which the caller owns, as it owns `cinfo`. Holds no object with a
// destructor in its own frame, as libjpeg's errors leave it by longjmp.
bool Decode(jpeg_decompress_struct& cinfo, JpegErrors& errors, jpeg_progress_mgr& progress,
            const std::vector<std::uint8_t>& bytes, const ImageLimits& limits, DecodedImage& image,
            std::string& sizeProblem) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&cinfo);  // clears every field but the error manager
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (ImageSizeRefused(cinfo.image_width, cinfo.image_height, limits, sizeProblem)) return false;
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  const std::size_t rowBytes = static_cast<std::size_t>(cinfo.output_width) * 4;
  image.width = static_cast<int>(cinfo.output_width);
  image.height = static_cast<int>(cinfo.output_height);
  image.rgba.resize(rowBytes * cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.rgba.data() + cinfo.output_scanline * rowBytes;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

struct Decompressor {
  jpeg_decompress_struct cinfo{};
  JpegErrors errors;
  jpeg_progress_mgr progress{};
  Decompressor() {
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &OnError;
    errors.manager.emit_message = &OnMessage;
    progress.progress_monitor = &OnProgress;
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
};

}  // namespace

std::optional<DecodedImage> DecodeJpeg(const std::vector<std::uint8_t>& bytes,
                                       const ImageLimits& limits, std::string& error) {
  Decompressor d;
  DecodedImage image;
  std::string sizeProblem;
  if (Decode(d.cinfo, d.errors, d.progress, bytes, limits, image, sizeProblem)) return image;
  error = !sizeProblem.empty() ? sizeProblem
                               : std::string("does not decode (") + d.errors.message + ")";
  return std::nullopt;
}

}  // namespace brevant
