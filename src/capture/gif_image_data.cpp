// Packs the LZW code stream of one image into GIF sub-blocks.
#include "capture/gif_image_data.h"

#include "capture/lzw_compress.h"

namespace brevant {
namespace {

// Collects bits least significant first and cuts the bytes into sub-blocks as they fill.
class SubBlockBitWriter {
 public:
  explicit SubBlockBitWriter(std::vector<std::uint8_t>& out) : out_(out) { OpenBlock(); }

  void Write(int code, int width) {
    bits_ |= static_cast<std::uint64_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      PutByte(static_cast<std::uint8_t>(bits_ & 0xff));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  // Writes the last partial byte, closes the open block and adds the terminator.
  void Close() {
    if (count_ > 0) PutByte(static_cast<std::uint8_t>(bits_ & 0xff));
    bits_ = 0;
    count_ = 0;
    const std::size_t length = out_.size() - blockStart_ - 1;
    if (length == 0) {
      out_.back() = 0;  // the empty open block becomes the terminator itself
      return;
    }
    out_[blockStart_] = static_cast<std::uint8_t>(length);
    out_.push_back(0);
  }

 private:
  void OpenBlock() {
    blockStart_ = out_.size();
    out_.push_back(0);
  }
  void PutByte(std::uint8_t byte) {
    out_.push_back(byte);
    if (out_.size() - blockStart_ - 1 == 255) {
      out_[blockStart_] = 255;
      OpenBlock();
    }
  }

  std::vector<std::uint8_t>& out_;
  std::size_t blockStart_ = 0;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

}  // namespace

void AppendGifImageData(std::span<const std::uint8_t> indices, int minCodeSize,
                        LzwDictionary& dictionary, std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(minCodeSize));
  SubBlockBitWriter writer(out);
  CompressLzw(indices, minCodeSize, dictionary,
              [&](int code, int width) { writer.Write(code, width); });
  writer.Close();
}

}  // namespace brevant
