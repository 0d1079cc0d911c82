// The background worker that makes a sound bank's clips (or the frame slices that do, without
// threads).
#include "presentation/background_synthesis.h"

#include "platform/background_work.h"
#include "platform/scene/routine.h"

namespace brevant {

void BackgroundSynthesis::Begin(std::vector<AudioClipRef> clips) { clips_ = std::move(clips); }

void BackgroundSynthesis::Start() {
  StartRoutine([](BackgroundSynthesis* self) -> Routine {
    co_await NextFrame();  // this frame is drawn before the worker takes any time
    if (!BackgroundThreads()) {
      // One clip a slice between frames: each takes a few milliseconds, the bank far longer.
      self->slices_ = std::make_shared<FrameSlices>(
          [clips = std::move(self->clips_), next = std::size_t{0}]() mutable {
            if (next < clips.size()) clips[next++]->MakeSamplesUnlessBegun();
            return next < clips.size();
          });
      co_return;
    }
    self->worker_ = std::make_shared<StoppableThread>(
        [clips = std::move(self->clips_)](const std::atomic<bool>& stop) {
          for (const AudioClipRef& clip : clips) {
            if (stop.load()) return;
            clip->MakeSamplesUnlessBegun();
          }
        });
  }(this));
}

}  // namespace brevant
