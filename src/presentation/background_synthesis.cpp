// The background worker that makes a sound bank's clips.
#include "presentation/background_synthesis.h"

#include "platform/scene/routine.h"

namespace brevant {

void BackgroundSynthesis::Begin(std::vector<AudioClipRef> clips) { clips_ = std::move(clips); }

void BackgroundSynthesis::Start() {
  StartRoutine([](BackgroundSynthesis* self) -> Routine {
    co_await NextFrame();  // this frame is drawn before the worker takes any time
    self->worker_ =
        std::make_shared<std::jthread>([clips = std::move(self->clips_)](std::stop_token stop) {
          for (const AudioClipRef& clip : clips) {
            if (stop.stop_requested()) return;
            clip->MakeSamplesUnlessBegun();
          }
        });
  }(this));
}

}  // namespace brevant
