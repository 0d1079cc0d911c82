// Writing rendered sound as a WAV file (16-bit PCM) that any player opens.
#pragma once

#include <filesystem>
#include <span>

namespace brevant {

// `samples` interleaved with `channels` channels, clamped to full scale. False when the file
// cannot be written.
bool WriteWavFile(const std::filesystem::path& file, std::span<const float> samples, int channels,
                  int sampleRate);

}  // namespace brevant
