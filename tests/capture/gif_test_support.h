// Test helpers for GIF files: synthetic frames, and an independent reader of the file's blocks
// and LZW data (written from the GIF format, not from our writer).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "capture/frame_image.h"

namespace brevant::test {

using Rgb = std::array<std::uint8_t, 3>;

// A frame whose pixel (x, y), y counted from the top of the picture, is colour(x, y).
inline FrameImage MakeFrame(int width, int height, const std::function<Rgb(int, int)>& colour,
                            RowOrder rows = RowOrder::BottomUp) {
  FrameImage frame;
  frame.width = width;
  frame.height = height;
  frame.rows = rows;
  frame.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const int stored = rows == RowOrder::BottomUp ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      const Rgb c = colour(x, y);
      std::uint8_t* p =
          frame.rgba.data() + (static_cast<std::size_t>(stored) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                                  4;
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = 255;
    }
  }
  return frame;
}

struct GifImage {
  int delay = -1;                     // from the graphic control extension before it; -1 when none
  std::vector<std::uint8_t> control;  // that extension's four data bytes
  int left = 0, top = 0, width = 0, height = 0;
  std::uint8_t packed = 0;  // the image descriptor's packed byte
  std::vector<std::uint8_t> localTable;
  int minCodeSize = 0;
  std::vector<std::uint8_t> data;  // the sub-blocks' bytes joined
};

struct GifFile {
  std::string signature;
  int width = 0, height = 0;
  std::uint8_t packed = 0;
  std::vector<std::uint8_t> globalTable;
  std::optional<int> loopCount;  // from the NETSCAPE2.0 extension
  std::vector<GifImage> images;
  bool trailer = false;
  std::string error;  // set when the bytes do not read as a GIF
};

inline GifFile ReadGif(const std::vector<std::uint8_t>& b) {
  GifFile f;
  std::size_t p = 0;
  auto need = [&](std::size_t n) { return p + n <= b.size(); };
  auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
  auto subBlocks = [&](std::vector<std::uint8_t>* into) {
    while (need(1)) {
      const std::size_t n = b[p++];
      if (n == 0) return true;
      if (!need(n)) return false;
      if (into)
        into->insert(into->end(), b.begin() + static_cast<long>(p),
                     b.begin() + static_cast<long>(p + n));
      p += n;
    }
    return false;
  };
  auto table = [&](std::uint8_t packed, std::vector<std::uint8_t>& into) {
    const std::size_t n = 3u << ((packed & 7) + 1);
    if (!need(n)) return false;
    into.assign(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p + n));
    p += n;
    return true;
  };
  if (!need(13)) return f.error = "short header", f;
  f.signature.assign(b.begin(), b.begin() + 6);
  f.width = u16(6);
  f.height = u16(8);
  f.packed = b[10];
  p = 13;
  if ((f.packed & 0x80) && !table(f.packed, f.globalTable))
    return f.error = "short global table", f;
  std::vector<std::uint8_t> control;
  while (need(1)) {
    const std::uint8_t kind = b[p++];
    if (kind == 0x3B) {
      f.trailer = true;
      if (p != b.size()) f.error = "bytes after the trailer";
      return f;
    }
    if (kind == 0x21) {
      if (!need(1)) break;
      const std::uint8_t label = b[p++];
      std::vector<std::uint8_t> body;
      if (!subBlocks(&body)) return f.error = "broken extension", f;
      if (label == 0xF9) control = body;
      if (label == 0xFF && body.size() == 14 &&
          std::string(body.begin(), body.begin() + 11) == "NETSCAPE2.0") {
        f.loopCount = body[12] | (body[13] << 8);
      }
      continue;
    }
    if (kind != 0x2C || !need(9)) return f.error = "unexpected block", f;
    GifImage image;
    image.left = u16(p);
    image.top = u16(p + 2);
    image.width = u16(p + 4);
    image.height = u16(p + 6);
    image.packed = b[p + 8];
    p += 9;
    if ((image.packed & 0x80) && !table(image.packed, image.localTable))
      return f.error = "short local table", f;
    if (!need(1)) break;
    image.minCodeSize = b[p++];
    if (!subBlocks(&image.data)) return f.error = "broken image data", f;
    image.control = control;
    if (control.size() == 4) image.delay = control[1] | (control[2] << 8);
    control.clear();
    f.images.push_back(std::move(image));
  }
  f.error = "no trailer";
  return f;
}

// Decodes GIF LZW data into indices; nullopt on a malformed stream (a code not yet defined,
// data before the first clear code, or no end code). Counts the clear codes into `clears`.
inline std::optional<std::vector<std::uint8_t>> DecodeLzw(const std::vector<std::uint8_t>& data,
                                                          int minCodeSize, int* clears = nullptr) {
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  std::vector<std::vector<std::uint8_t>> table;
  auto reset = [&] {
    table.assign(static_cast<std::size_t>(clear + 2), {});
    for (int i = 0; i < clear; ++i)
      table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
  };
  reset();
  int width = minCodeSize + 1;
  std::size_t bit = 0;
  std::vector<std::uint8_t> out;
  std::optional<std::vector<std::uint8_t>> previous;
  bool sawClear = false;
  while (bit + static_cast<std::size_t>(width) <= data.size() * 8) {
    int code = 0;
    for (int i = 0; i < width; ++i, ++bit) code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
    if (code == clear) {
      reset();
      width = minCodeSize + 1;
      previous.reset();
      sawClear = true;
      if (clears) ++*clears;
      continue;
    }
    if (code == end) return out;
    if (!sawClear) return std::nullopt;
    std::vector<std::uint8_t> entry;
    if (code < static_cast<int>(table.size())) {
      entry = table[static_cast<std::size_t>(code)];
    } else if (code == static_cast<int>(table.size()) && previous) {
      entry = *previous;
      entry.push_back((*previous)[0]);
    } else {
      return std::nullopt;
    }
    if (previous && table.size() < 4096) {
      std::vector<std::uint8_t> added = *previous;
      added.push_back(entry[0]);
      table.push_back(std::move(added));
      if (static_cast<int>(table.size()) == (1 << width) && width < 12) ++width;
    }
    out.insert(out.end(), entry.begin(), entry.end());
    previous = std::move(entry);
  }
  return std::nullopt;
}

// The colour of every pixel of image i, top row first, through the table that applies to it.
inline std::optional<std::vector<Rgb>> ImageColours(const GifFile& f, std::size_t i) {
  const GifImage& image = f.images[i];
  const std::optional<std::vector<std::uint8_t>> indices = DecodeLzw(image.data, image.minCodeSize);
  if (!indices || indices->size() != static_cast<std::size_t>(image.width * image.height))
    return std::nullopt;
  const std::vector<std::uint8_t>& table =
      image.localTable.empty() ? f.globalTable : image.localTable;
  std::vector<Rgb> colours;
  for (std::uint8_t index : *indices) {
    const std::size_t k = 3u * index;
    colours.push_back({table[k], table[k + 1], table[k + 2]});
  }
  return colours;
}

// The picture on show after each image, as a viewer lays the images over one another: each at
// its place on the screen, its transparent pixels (when its control extension has one) leaving
// what was there, starting from a black screen. Nothing when an image does not decode.
inline std::optional<std::vector<std::vector<Rgb>>> Screens(const GifFile& f) {
  std::vector<Rgb> screen(static_cast<std::size_t>(f.width * f.height), Rgb{0, 0, 0});
  std::vector<std::vector<Rgb>> shown;
  for (std::size_t i = 0; i < f.images.size(); ++i) {
    const GifImage& image = f.images[i];
    const std::optional<std::vector<Rgb>> colours = ImageColours(f, i);
    const std::optional<std::vector<std::uint8_t>> indices =
        DecodeLzw(image.data, image.minCodeSize);
    if (!colours || !indices) return std::nullopt;
    const bool transparency = image.control.size() == 4 && (image.control[0] & 1) != 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::size_t k = static_cast<std::size_t>(y * image.width + x);
        if (transparency && (*indices)[k] == image.control[3]) continue;
        const int sx = image.left + x, sy = image.top + y;
        if (sx >= f.width || sy >= f.height) continue;
        screen[static_cast<std::size_t>(sy * f.width + sx)] = (*colours)[k];
      }
    }
    shown.push_back(screen);
  }
  return shown;
}

}  // namespace brevant::test
