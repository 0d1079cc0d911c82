// The WAV writer: a RIFF header and little-endian 16-bit samples.
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace brevant {
namespace {

// Builds the whole WAV image in one string, header then samples, and writes it out in one go. Put
// appends the lowest `bytes` bytes of a value, least significant first whatever the host's byte
// order: 48000 in four bytes becomes 80 BB 00 00.
void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWavFile(const std::filesystem::path& file, std::span<const float> samples, int channels,
                  int sampleRate) {
  if (channels <= 0 || sampleRate <= 0) return false;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
  Put(out, static_cast<std::uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (float x : samples) {
    long v = std::lround(static_cast<double>(std::clamp(x, -1.0f, 1.0f)) * 32767.0);
    Put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))),
        2);
  }
  std::ofstream f(file, std::ios::binary);
  if (!f) return false;
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

}  // namespace brevant
