// The break card's countdown and the events it reports.
#include "platform/local/local_rewarded_video.h"

#include <algorithm>

#include "platform/log.h"

namespace brevant {

// Runs a break card as a small state machine: Show starts the countdown, Advance takes time off
// it, and the card ends by running out or by Close. Running out emits ended, rewarded and closed;
// Close emits closed alone. State is changed before the listener is told, so a callback sees the
// new state. A negative break length becomes 0, and such a card finishes at the first unpaused
// Advance.
LocalRewardedVideo::LocalRewardedVideo(float breakSeconds, bool videosAvailable)
    : breakSeconds_(std::max(breakSeconds, 0.0f)), videosAvailable_(videosAvailable) {}

void LocalRewardedVideo::Init(const std::string&, const std::string&) {
  Log::Info(std::string("LocalRewardedVideo - a ") +
            std::to_string(static_cast<int>(breakSeconds_)) +
            " s break card stands in for rewarded videos" +
            (videosAvailable_ ? "" : "; none is available"));
  Emit(&RewardedVideoListener::initialised);
}

void LocalRewardedVideo::SetVideosAvailable(bool available) {
  if (available == videosAvailable_) return;
  videosAvailable_ = available;
  Emit(&RewardedVideoListener::availabilityChanged, available);
}

void LocalRewardedVideo::Show() {
  // Also refuses while a card is up, so a second call cannot restart the countdown.
  if (!IsAvailable()) return;
  showing_ = true;
  secondsLeft_ = breakSeconds_;
  Emit(&RewardedVideoListener::opened);
  Emit(&RewardedVideoListener::started);
}

void LocalRewardedVideo::Advance(float unscaledSeconds) {
  if (!showing_ || paused_) return;
  // A negative step counts as 0, so the card never gains time. From 5 s, steps of 2 leave 3, then
  // 1, and the third finishes it.
  secondsLeft_ -= std::max(unscaledSeconds, 0.0f);
  if (secondsLeft_ > 0) return;
  // The card is closed before anything is told, so a listener may ask for the next video.
  showing_ = false;
  secondsLeft_ = 0;
  Emit(&RewardedVideoListener::ended);
  Emit(&RewardedVideoListener::rewarded);
  Emit(&RewardedVideoListener::closed);
}

void LocalRewardedVideo::Close() {
  if (!showing_) return;
  showing_ = false;
  secondsLeft_ = 0;
  Emit(&RewardedVideoListener::closed);
}

}  // namespace brevant
