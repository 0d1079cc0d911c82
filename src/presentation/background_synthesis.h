// Synthesises a sound bank's clips on one worker thread behind the game, so its first frame does
// not wait for its sounds.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/background_work.h"
#include "platform/scene/component.h"

namespace brevant {

// The worker begins once the first frame has been drawn (so it takes nothing from the start-up)
// and makes the clips in the order given (the bank lists effects first and music last); a clip
// played before the worker reaches it is made by its player on the spot, and one the worker has
// begun is waited for. When the component goes with its scene the worker stops after the clip in
// hand. Without threads the clips are made one a frame slice, between frames.
class BackgroundSynthesis : public ComponentOf<BackgroundSynthesis> {
 public:
  void Begin(std::vector<AudioClipRef> clips);
  void Start() override;

 private:
  std::vector<AudioClipRef> clips_;
  std::shared_ptr<StoppableThread>
      worker_;                           // shared by copies of the component, joined by the last
  std::shared_ptr<FrameSlices> slices_;  // without threads; dropped with the last copy
};

}  // namespace brevant
