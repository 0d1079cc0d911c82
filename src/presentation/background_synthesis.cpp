// The background worker that makes a sound bank's clips.
#include "presentation/background_synthesis.h"

namespace brevant {

void BackgroundSynthesis::Begin(std::vector<AudioClipRef> clips) {
  worker_ = std::make_shared<std::jthread>([clips = std::move(clips)](std::stop_token stop) {
    for (const AudioClipRef& clip : clips) {
      if (stop.stop_requested()) return;
      clip->MakeSamplesUnlessBegun();
    }
  });
}

}  // namespace brevant
