// Clips for audio tests: steady sines and short blips whose pitch and timing are known.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace brevant::testing {

// A sine of `hz` at `amplitude` for `seconds`, with 5 ms fades at both ends unless `raw`.
inline AudioClipRef Sine(float hz, float seconds, float amplitude = 0.5f, int rate = 48000,
                         bool raw = false) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "sine";
  clip->frequency = rate;
  size_t n = static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate));
  size_t fade = raw ? 0 : static_cast<size_t>(rate / 200);
  std::vector<float> samples(n);
  for (size_t i = 0; i < n; ++i) {
    double env = 1;
    if (i < fade) env = static_cast<double>(i) / static_cast<double>(fade);
    if (n - 1 - i < fade) env = static_cast<double>(n - 1 - i) / static_cast<double>(fade);
    samples[i] = static_cast<float>(
        static_cast<double>(amplitude) * env *
        std::sin(2 * std::numbers::pi * static_cast<double>(hz) * static_cast<double>(i) / rate));
  }
  clip->samples.Assign(samples);
  return clip;
}

}  // namespace brevant::testing
