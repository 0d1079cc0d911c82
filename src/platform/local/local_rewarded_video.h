// Rewarded videos on this machine, which has no advertising service: an honest stand-in that
// shows a full-screen break card counting down. When the countdown runs out the reward is earned;
// a player who closes the card early earns nothing. It can be set to have no video at all.
#pragma once

#include "platform/rewarded_video.h"

namespace brevant {

class LocalRewardedVideo final : public RewardedVideoService {
 public:
  static constexpr float kDefaultBreakSeconds = 5;

  explicit LocalRewardedVideo(float breakSeconds = kDefaultBreakSeconds,
                              bool videosAvailable = true);

  void Init(const std::string& appKey, const std::string& userId) override;
  bool IsAvailable() const override { return videosAvailable_ && !showing_; }
  void Show() override;
  void OnPause(bool paused) override { paused_ = paused; }
  void SetListener(const RewardedVideoListener* listener) override { listener_ = listener; }

  // Whether any video is to be had; a change is reported to the listener.
  void SetVideosAvailable(bool available);

  // The break card.
  bool IsShowing() const { return showing_; }
  float BreakSeconds() const { return breakSeconds_; }
  float SecondsLeft() const { return showing_ ? secondsLeft_ : 0; }
  // Counts the card down by unscaled seconds (not while paused); when it reaches zero the video
  // ends, its reward is earned and the card closes.
  void Advance(float unscaledSeconds);
  // The player closes the card: the video closes without its reward. Nothing when not showing.
  void Close();

 private:
  template <class... Args, class Event>
  void Emit(const Event& event, Args... args) const {
    if (listener_ && listener_->*event) (listener_->*event)(args...);
  }

  float breakSeconds_;
  bool videosAvailable_;
  bool showing_ = false;
  bool paused_ = false;
  float secondsLeft_ = 0;
  const RewardedVideoListener* listener_ = nullptr;
};

}  // namespace brevant
