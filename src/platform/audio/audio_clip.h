// A sound in memory: mono float samples at a sample rate, shared by every source that plays it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brevant {

struct AudioClip {
  std::string name;
  int frequency = 48000;       // samples a second
  std::vector<float> samples;  // -1 … 1

  int sampleCount() const { return static_cast<int>(samples.size()); }
  // In seconds.
  float length() const {
    return frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency) : 0.0f;
  }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace brevant
