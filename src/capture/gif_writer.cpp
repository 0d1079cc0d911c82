// GIF89a file layout: header, screen descriptor, colour tables, extensions, images, trailer.
#include "capture/gif_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "capture/gif_image_data.h"
#include "platform/log.h"

namespace brevant {
namespace {

constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;
// Every colour table is written with 256 entries (the table size field 7), whatever the
// palette size, and the codes start at 8 bits.
constexpr int kTableEntries = 256;
constexpr int kMinCodeSize = 8;

void Put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void PutString(std::vector<std::uint8_t>& out, const char* text) {
  out.insert(out.end(), text, text + std::strlen(text));
}

void PutColourTable(std::vector<std::uint8_t>& out, const std::vector<NeuQuant::Colour>& palette) {
  const std::size_t start = out.size();
  for (const NeuQuant::Colour& c : palette) out.insert(out.end(), c.begin(), c.end());
  out.resize(start + 3 * kTableEntries, 0);
}

// Nearest-palette lookups for one palette, remembered per colour: rendered frames repeat few
// colours, and the network's search costs far more than a table probe.
class PaletteLookup {
 public:
  explicit PaletteLookup(const NeuQuant& network)
      : network_(network), keys_(kSlots, 0), values_(kSlots, 0) {}

  std::uint8_t IndexOf(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::uint32_t rgb =
        (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
    const std::uint32_t key = rgb | kFilled;
    const std::size_t slot = (rgb * 2654435761u) >> (32 - kSlotBits);
    if (keys_[slot] != key) {
      keys_[slot] = key;
      values_[slot] = static_cast<std::uint8_t>(network_.Map(r, g, b));
    }
    return values_[slot];
  }

 private:
  static constexpr int kSlotBits = 16;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  static constexpr std::uint32_t kFilled = 1u << 24;
  const NeuQuant& network_;
  std::vector<std::uint32_t> keys_;
  std::vector<std::uint8_t> values_;
};

}  // namespace

GifWriter::GifWriter() : dictionary_(std::make_unique<LzwDictionary>()) {}
GifWriter::~GifWriter() = default;

bool GifWriter::SetPaletteSize(int size) {
  if (size < 2 || size > 256) {
    Log::Error("GifWriter::SetPaletteSize - size should be between 2 and 256 (size = " +
               std::to_string(size) + ")");
    return false;
  }
  paletteSize_ = size;
  return true;
}

void GifWriter::SetQuality(int quality) { quality_ = std::max(quality, 1); }

void GifWriter::SetDelay(int milliseconds) {
  const int ms = std::clamp(milliseconds, 0, 655350);
  int hundredths = ms / 10;
  const int rest = ms % 10;
  if (rest > 5 || (rest == 5 && hundredths % 2 == 1)) ++hundredths;
  delayHundredths_ = hundredths;
}

void GifWriter::SetFrameSize(int width, int height) {
  width_ = width > 0 ? width : kDefaultWidth;
  height_ = height > 0 ? height : kDefaultHeight;
  sizeSet_ = true;
}

bool GifWriter::Apply(const GifSettings& settings) {
  const bool sizeAccepted = SetPaletteSize(settings.paletteSize);
  SetQuality(settings.quality);
  SetStaticPalette(settings.staticPalette);
  SetRepeat(settings.repeat);
  SetDelay(settings.delayMs);
  SetMaxSize(settings.maxSize);
  return sizeAccepted;
}

bool GifWriter::Accept(const std::vector<std::uint8_t>& block) {
  if (maxSize_ > 0 && bytes_.size() + block.size() >= static_cast<std::size_t>(maxSize_)) {
    refused_ = true;
    return false;
  }
  bytes_.insert(bytes_.end(), block.begin(), block.end());
  return true;
}

bool GifWriter::Start() {
  bytes_.clear();
  framesWritten_ = 0;
  network_.reset();
  refused_ = false;
  started_ = true;
  std::vector<std::uint8_t> header;
  PutString(header, "GIF89a");
  return Accept(header);
}

std::vector<std::uint8_t> GifWriter::TopDownRgb(const FrameImage& frame) const {
  std::vector<std::uint8_t> rgb(
      static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0);
  const bool complete = frame.width > 0 && frame.height > 0 &&
                        frame.rgba.size() >= static_cast<std::size_t>(frame.width) *
                                                 static_cast<std::size_t>(frame.height) * 4;
  if (!complete) return rgb;
  const int rows = std::min(height_, frame.height);
  const int columns = std::min(width_, frame.width);
  for (int y = 0; y < rows; ++y) {
    const int sourceRow = frame.rows == RowOrder::BottomUp ? frame.height - 1 - y : y;
    const std::uint8_t* in = frame.rgba.data() + static_cast<std::size_t>(sourceRow) *
                                                     static_cast<std::size_t>(frame.width) * 4;
    std::uint8_t* out =
        rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 3;
    for (int x = 0; x < columns; ++x) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      in += 4;
      out += 3;
    }
  }
  return rgb;
}

std::vector<std::uint8_t> GifWriter::PaletteIndices(const std::vector<std::uint8_t>& rgb) const {
  PaletteLookup lookup(*network_);
  std::vector<std::uint8_t> indices(rgb.size() / 3);
  const std::uint8_t* p = rgb.data();
  for (std::uint8_t& index : indices) {
    index = lookup.IndexOf(p[0], p[1], p[2]);
    p += 3;
  }
  return indices;
}

bool GifWriter::AddFrame(const FrameImage& frame) {
  if (!started_ || refused_) return false;
  const bool first = framesWritten_ == 0;
  if (first && !sizeSet_) SetFrameSize(frame.width, frame.height);

  const std::vector<std::uint8_t> rgb = TopDownRgb(frame);
  if (!network_ || !staticPalette_) network_.emplace(rgb, paletteSize_, quality_);
  const std::vector<std::uint8_t> indices = PaletteIndices(rgb);

  std::vector<std::uint8_t> block;
  block.reserve(indices.size() / 2 + 4096);
  if (first) {
    // Logical screen descriptor: a global table of 256 entries, 8 bits of colour resolution.
    Put16(block, width_);
    Put16(block, height_);
    block.push_back(0xF7);
    block.push_back(0);  // background colour index
    block.push_back(0);  // pixel aspect ratio
    PutColourTable(block, network_->ColorMap());
    if (repeat_ >= 0) {
      const std::uint8_t loop[] = {0x21, 0xFF, 0x0B};
      block.insert(block.end(), std::begin(loop), std::end(loop));
      PutString(block, "NETSCAPE2.0");
      block.push_back(0x03);
      block.push_back(0x01);
      Put16(block, repeat_);
      block.push_back(0x00);
    }
  }
  // Graphic control: no disposal method, no transparency, the delay.
  const std::uint8_t control[] = {0x21, 0xF9, 0x04, 0x00};
  block.insert(block.end(), std::begin(control), std::end(control));
  Put16(block, delayHundredths_);
  block.push_back(0);  // transparent colour index (unused)
  block.push_back(0);
  // Image descriptor; later frames carry their own table unless the palette is static.
  block.push_back(0x2C);
  Put16(block, 0);
  Put16(block, 0);
  Put16(block, width_);
  Put16(block, height_);
  if (first) {
    block.push_back(0x00);
  } else if (staticPalette_) {
    block.push_back(0x07);
  } else {
    block.push_back(0x87);
    PutColourTable(block, network_->ColorMap());
  }
  AppendGifImageData(indices, kMinCodeSize, *dictionary_, block);

  if (!Accept(block)) return false;
  ++framesWritten_;
  return true;
}

void GifWriter::Finish() {
  if (!started_) return;
  bytes_.push_back(0x3B);
  started_ = false;
}

}  // namespace brevant
