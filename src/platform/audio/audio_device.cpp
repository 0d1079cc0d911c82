// Frame-clocked devices: samples owed by the scene's clock.
#include "platform/audio/audio_device.h"

#include <cmath>

namespace brevant {

void FrameClockedDevice::Advance(double seconds) {
  if (!mixer_ || !(seconds > 0)) return;
  seconds_ += seconds;
  long long due = std::llround(seconds_ * sampleRate_);
  if (due <= framesDone_) return;
  int frames = static_cast<int>(due - framesDone_);
  framesDone_ = due;
  Produce(*mixer_, frames);
}

}  // namespace brevant
