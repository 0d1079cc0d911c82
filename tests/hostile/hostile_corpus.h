// Makes hostile copies of every kind of file the game reads from outside: special files in a
// file's place (pipes, folders, devices, links to them, sparse giants), and damaged, mistyped,
// out-of-range and oversized contents for each kind. Nothing is committed: every case is made
// afresh, from the shipped content and from pictures encoded here, by seeded generators.
#pragma once

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace brevant::test {

using HostileBytes = std::vector<std::uint8_t>;

// One hostile file: a name for messages and a way to put it at a path (whose folder exists).
struct HostileFile {
  std::string name;
  std::function<void(const std::filesystem::path&)> make;
};

inline void WriteHostileBytes(const std::filesystem::path& path, const HostileBytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline HostileFile BytesFile(std::string name, HostileBytes bytes) {
  return {std::move(name), [bytes = std::move(bytes)](const std::filesystem::path& p) {
            WriteHostileBytes(p, bytes);
          }};
}

inline HostileFile TextFile(std::string name, const std::string& text) {
  return BytesFile(std::move(name), HostileBytes(text.begin(), text.end()));
}

// What may stand where any file is expected: none of these may be opened for reading, block, or
// be read without end. The giant is sparse: 4 GiB of nothing on disk.
inline std::vector<HostileFile> SpecialFiles() {
  auto link = [](const char* target) {
    return [target](const std::filesystem::path& p) { std::filesystem::create_symlink(target, p); };
  };
  return {
      {"a pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a link to a folder", link("/tmp")},
      {"a link to /dev/zero", link("/dev/zero")},
      {"a link to /dev/urandom", link("/dev/urandom")},
      {"a link to a pipe",
       [](const std::filesystem::path& p) {
         const std::filesystem::path pipe = p.string() + ".pipe";
         ::mkfifo(pipe.c_str(), 0644);
         std::filesystem::create_symlink(pipe, p);
       }},
      {"a 4 GiB sparse file",
       [](const std::filesystem::path& p) {
         std::ofstream(p).close();
         std::filesystem::resize_file(p, 4ull << 30);
       }},
  };
}

// Every prefix length worth trying of `whole`: each byte of the first 64, then spaced.
inline std::vector<HostileFile> Truncations(const std::string& stem, const HostileBytes& whole) {
  std::vector<HostileFile> out;
  for (std::size_t n = 0; n < whole.size(); n += (n < 64 ? 1 : whole.size() / 40 + 1))
    out.push_back(BytesFile(stem + " cut at " + std::to_string(n),
                            HostileBytes(whole.begin(), whole.begin() + static_cast<long>(n))));
  return out;
}

// `count` copies of `whole`, each with a few bytes changed at random (seeded, so a failure
// repeats), past the first `keep` bytes.
inline std::vector<HostileFile> ByteFlips(const std::string& stem, const HostileBytes& whole,
                                          int count, std::size_t keep, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<HostileFile> out;
  for (int i = 0; i < count && whole.size() > keep; ++i) {
    HostileBytes damaged = whole;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < flips; ++f) {
      const std::size_t at = keep + random() % (whole.size() - keep);
      damaged[at] = static_cast<std::uint8_t>(random());
    }
    out.push_back(BytesFile(stem + " flip " + std::to_string(i), std::move(damaged)));
  }
  return out;
}

// A PNG chunk with its length and CRC.
inline void AppendPngChunk(HostileBytes& png, const char type[4], const HostileBytes& data) {
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<std::uint8_t>(length >> s));
  HostileBytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  const auto crc =
      static_cast<std::uint32_t>(::crc32(0, typed.data(), static_cast<uInt>(typed.size())));
  for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<std::uint8_t>(crc >> s));
}

// A PNG whose header says `width` x `height` RGBA, with a well-formed zlib stream of
// `inflatedBytes` zeros in its IDAT: a bomb when that is far more than the rows need.
inline HostileBytes PngBomb(std::uint32_t width, std::uint32_t height,
                            std::uint64_t inflatedBytes) {
  HostileBytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  HostileBytes ihdr;
  for (std::uint32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> s));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  AppendPngChunk(png, "IHDR", ihdr);
  z_stream z{};
  deflateInit(&z, 9);
  std::vector<std::uint8_t> zeros(1 << 20, 0), out(1 << 20);
  HostileBytes idat;
  std::uint64_t left = inflatedBytes;
  do {
    const std::size_t now = static_cast<std::size_t>(std::min<std::uint64_t>(left, zeros.size()));
    left -= now;
    z.next_in = zeros.data();
    z.avail_in = static_cast<uInt>(now);
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      idat.insert(idat.end(), out.data(), out.data() + (out.size() - z.avail_out));
    } while (z.avail_out == 0);
  } while (left > 0);
  deflateEnd(&z);
  AppendPngChunk(png, "IDAT", idat);
  AppendPngChunk(png, "IEND", {});
  return png;
}

// The same PNG with the width and height of its header replaced (and its CRC made good), so the
// lie reaches the decoder.
inline HostileBytes PngWithSize(HostileBytes png, std::uint32_t width, std::uint32_t height) {
  if (png.size() < 33) return png;
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  const auto crc = static_cast<std::uint32_t>(::crc32(0, png.data() + 12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

// A JPEG whose bytes inside each Huffman table segment (DHT, FF C4) are changed: damaged tables
// with the rest of the file intact.
inline std::vector<HostileFile> JpegHuffmanDamage(const HostileBytes& jpeg, int count,
                                                  unsigned seed) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i + 4 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) starts.push_back(i + 4);
  std::mt19937 random(seed);
  std::vector<HostileFile> out;
  for (int n = 0; n < count && !starts.empty(); ++n) {
    HostileBytes damaged = jpeg;
    const std::size_t at = starts[random() % starts.size()] + random() % 40;
    if (at < damaged.size()) damaged[at] = static_cast<std::uint8_t>(random() | 0x80);
    out.push_back(BytesFile("huffman damage " + std::to_string(n), std::move(damaged)));
  }
  return out;
}

// JSON texts that are no document of any kind: wrong at the top, deep, huge, binary.
inline std::vector<HostileFile> BrokenJson() {
  return {
      TextFile("empty", ""),
      TextFile("a number", "42"),
      TextFile("a string", "\"text\""),
      TextFile("null", "null"),
      TextFile("unclosed", "{\"a\": [1, 2"),
      TextFile("deep arrays", std::string(20000, '[') + std::string(20000, ']')),
      TextFile("deep objects",
               [] {
                 std::string s;
                 for (int i = 0; i < 5000; ++i) s += "{\"a\":";
                 s += "1";
                 s += std::string(5000, '}');
                 return s;
               }()),
      TextFile("binary", std::string("\x00\xff\xfe{\x01", 5)),
      TextFile("huge number", "{\"a\": 1e999999}"),
  };
}

// Every value of `json` (a flat JSON text) swapped, one at a time, for values of other types and
// extremes.
inline std::vector<std::string> ExtremeValues() {
  return {"null",
          "true",
          "-1",
          "0",
          "2147483648",
          "-2147483649",
          "9223372036854775807",
          "-9223372036854775808",
          "1e308",
          "-1e308",
          "0.5",
          "\"text\"",
          "[]",
          "{}",
          "\"" + std::string(10000, 'x') + "\""};
}

// Replaces the first occurrence of `from` in `text` by `to` (the text unchanged without one).
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace brevant::test
