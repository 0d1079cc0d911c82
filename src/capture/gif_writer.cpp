// GIF89a file layout: header, screen descriptor, colour tables, extensions, images, trailer.
#include "capture/gif_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "capture/gif_image_data.h"
#include "capture/lzw_compress.h"
#include "platform/background_work.h"
#include "platform/log.h"

namespace brevant {
namespace {

// Builds a whole GIF in memory, block by block. Start comes first and writes the signature;
// AddFrame turns a frame into top-down RGB, gets a palette from NeuQuant, maps the pixels to
// palette indices and packs them with LZW; Finish adds the trailer. Accept tests each block
// against the size limit, and after a refusal AddFrame takes no more frames until the next Start.
// The first frame fixes the picture size unless one was set, and its palette becomes the global
// colour table.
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
  // Fills a smaller palette up with black to 256 entries, 768 bytes, the length that size field 7
  // announces.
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
  // Bit 24 lies above the colour bits, so black's key is 0x1000000 and differs from the 0 of an
  // empty slot.
  static constexpr std::uint32_t kFilled = 1u << 24;
  const NeuQuant& network_;
  std::vector<std::uint32_t> keys_;
  std::vector<std::uint8_t> values_;
};

// The smallest rectangle holding every pixel of `rgb` that differs from `previous` (both packed
// RGB of the same size); empty (width 0) when none does.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

Rect ChangedRect(const std::vector<std::uint8_t>& rgb, const std::vector<std::uint8_t>& previous,
                 int width, int height) {
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  int top = height, bottom = -1, left = width, right = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* a = rgb.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* b = previous.data() + static_cast<std::size_t>(y) * stride;
    if (std::memcmp(a, b, stride) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    int x0 = 0;
    while (std::memcmp(a + 3 * x0, b + 3 * x0, 3) == 0) ++x0;
    int x1 = width - 1;
    while (std::memcmp(a + 3 * x1, b + 3 * x1, 3) == 0) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

bool SamePixel(const std::uint8_t* a, const std::uint8_t* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

}  // namespace

GifWriter::GifWriter() = default;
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

namespace {

// Milliseconds as the hundredths a GIF stores, rounded to nearest with halves to even.
int Hundredths(int milliseconds) {
  const int ms = std::clamp(milliseconds, 0, 655350);
  int hundredths = ms / 10;
  const int rest = ms % 10;
  if (rest > 5 || (rest == 5 && hundredths % 2 == 1)) ++hundredths;
  return hundredths;
}

}  // namespace

void GifWriter::SetDelay(int milliseconds) { delayHundredths_ = Hundredths(milliseconds); }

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
  SetFinalDelay(settings.finalDelayMs);
  SetMaxSize(settings.maxSize);
  return sizeAccepted;
}

bool GifWriter::Accept(const std::vector<std::uint8_t>& block) {
  // With a maxSize_ of 1000 and 994 bytes held, 5 more fit and 6 are refused, which leaves room
  // for the trailer byte that Finish appends without a check. A maxSize_ of 0 or less means no
  // limit.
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
  staticNetwork_.reset();
  previous_.clear();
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

int GifWriter::NetworkSize(bool keepTransparentEntry) const {
  return keepTransparentEntry ? std::min(paletteSize_, kTableEntries - 1) : paletteSize_;
}

void GifWriter::PutFileHead(std::vector<std::uint8_t>& block, const NeuQuant& network) const {
  // Logical screen descriptor: a global table of 256 entries, 8 bits of colour resolution.
  Put16(block, width_);
  Put16(block, height_);
  block.push_back(0xF7);
  block.push_back(0);  // background colour index
  block.push_back(0);  // pixel aspect ratio
  PutColourTable(block, network.ColorMap());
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

std::vector<std::uint8_t> GifWriter::EncodeFrame(const std::vector<std::uint8_t>& rgb,
                                                 const std::vector<std::uint8_t>* previous,
                                                 std::size_t* delayAt) const {
  const bool first = previous == nullptr;
  const Rect rect =
      first ? Rect{0, 0, width_, height_} : ChangedRect(rgb, *previous, width_, height_);
  // A frame like the one before still takes its place (and its delay): one transparent pixel.
  const Rect drawn = rect.width > 0 ? rect : Rect{0, 0, 1, 1};
  const std::size_t stride = static_cast<std::size_t>(width_) * 3;
  auto pixel = [&](const std::vector<std::uint8_t>& image, int x, int y) {
    return image.data() + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 3;
  };
  auto changed = [&](int x, int y) {
    return first || !SamePixel(pixel(rgb, x, y), pixel(*previous, x, y));
  };

  std::shared_ptr<const NeuQuant> network = staticNetwork_;
  if (!network) {
    if (first) {
      network = std::make_shared<NeuQuant>(rgb, NetworkSize(staticPalette_), quality_);
    } else {
      std::vector<std::uint8_t> changedPixels;
      changedPixels.reserve(static_cast<std::size_t>(drawn.width) *
                            static_cast<std::size_t>(drawn.height) * 3);
      for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x)
          if (changed(x, y))
            changedPixels.insert(changedPixels.end(), pixel(rgb, x, y), pixel(rgb, x, y) + 3);
      // A whole frame gives the network (width x height) / quality samples. Fewer changed pixels
      // are sampled more densely, up to every one of them, so that the palette of a small change
      // is trained as well as a whole frame's would be.
      const std::size_t wanted = static_cast<std::size_t>(width_) *
                                 static_cast<std::size_t>(height_) /
                                 static_cast<std::size_t>(quality_);
      const std::size_t count = changedPixels.size() / 3;
      const int factor = static_cast<int>(std::clamp<std::size_t>(
          count / std::max<std::size_t>(wanted, 1), 1, static_cast<std::size_t>(quality_)));
      network = std::make_shared<NeuQuant>(changedPixels, NetworkSize(true), factor);
    }
  }
  const int transparent = static_cast<int>(network->ColorMap().size());

  PaletteLookup lookup(*network);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(drawn.width) *
                                    static_cast<std::size_t>(drawn.height));
  std::uint8_t* index = indices.data();
  for (int y = drawn.top; y < drawn.top + drawn.height; ++y) {
    for (int x = drawn.left; x < drawn.left + drawn.width; ++x) {
      const std::uint8_t* p = pixel(rgb, x, y);
      *index++ = changed(x, y) && rect.width > 0 ? lookup.IndexOf(p[0], p[1], p[2])
                                                 : static_cast<std::uint8_t>(transparent);
    }
  }

  std::vector<std::uint8_t> block;
  block.reserve(indices.size() / 2 + 4096);
  if (first) PutFileHead(block, *network);
  // Graphic control: the first frame has no transparency and no disposal method; later ones
  // are left in place under the next (disposal 1) and show the picture below where transparent.
  const std::uint8_t control[] = {0x21, 0xF9, 0x04, static_cast<std::uint8_t>(first ? 0x00 : 0x05)};
  block.insert(block.end(), std::begin(control), std::end(control));
  *delayAt = block.size();
  Put16(block, delayHundredths_);
  block.push_back(static_cast<std::uint8_t>(first ? 0 : transparent));
  block.push_back(0);
  // Image descriptor; later frames carry their own table unless the palette is static.
  block.push_back(0x2C);
  Put16(block, drawn.left);
  Put16(block, drawn.top);
  Put16(block, drawn.width);
  Put16(block, drawn.height);
  if (first) {
    block.push_back(0x00);
  } else if (staticPalette_) {
    block.push_back(0x07);
  } else {
    block.push_back(0x87);
    PutColourTable(block, network->ColorMap());
  }
  LzwDictionary dictionary;
  AppendGifImageData(indices, kMinCodeSize, dictionary, block);
  return block;
}

bool GifWriter::AddFrame(const FrameImage& frame) {
  return AddFrames(std::span<const FrameImage>(&frame, 1)) == 1;
}

int GifWriter::AddFrames(std::span<const FrameImage> frames) {
  if (!started_ || refused_ || frames.empty()) return 0;
  if (framesWritten_ == 0 && !sizeSet_) SetFrameSize(frames[0].width, frames[0].height);
  const std::size_t count = frames.size();
  std::vector<std::vector<std::uint8_t>> rgb(count);
  std::vector<std::vector<std::uint8_t>> blocks(count);
  std::vector<std::size_t> delayAt(count, 0);
  ParallelFor(count, [&](std::size_t i) { rgb[i] = TopDownRgb(frames[i]); });

  std::size_t from = 0;
  if (framesWritten_ == 0 && staticPalette_) {
    // Every later frame is mapped to the first frame's palette: train it before the others.
    staticNetwork_ = std::make_shared<NeuQuant>(rgb[0], NetworkSize(true), quality_);
    blocks[0] = EncodeFrame(rgb[0], nullptr, &delayAt[0]);
    from = 1;
  }
  const bool fileStarts = framesWritten_ == 0;
  ParallelFor(count - from, [&](std::size_t k) {
    const std::size_t i = from + k;
    const std::vector<std::uint8_t>* before =
        i > 0 ? &rgb[i - 1] : (fileStarts ? nullptr : &previous_);
    blocks[i] = EncodeFrame(rgb[i], before, &delayAt[i]);
  });

  int added = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = bytes_.size() + delayAt[i];
    if (!Accept(blocks[i])) break;
    lastDelayAt_ = at;
    ++framesWritten_;
    ++added;
    previous_ = std::move(rgb[i]);
  }
  return added;
}

void GifWriter::Finish() {
  if (!started_) return;
  if (finalDelayMs_ >= 0 && framesWritten_ > 0) {
    const int hundredths = Hundredths(finalDelayMs_);
    bytes_[lastDelayAt_] = static_cast<std::uint8_t>(hundredths & 0xFF);
    bytes_[lastDelayAt_ + 1] = static_cast<std::uint8_t>(hundredths >> 8);
  }
  bytes_.push_back(0x3B);
  started_ = false;
}

}  // namespace brevant
