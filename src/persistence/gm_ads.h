// The game manager's rewarded videos: whether one can be offered, playing one with an answer,
// and the advertising service's events. GM inherits it.
#pragma once

#include <functional>
#include <string>

#include "platform/rewarded_video.h"

namespace brevant {

class GM;

class GMAds {
 public:
  GMAds() = default;
  GMAds(const GMAds&) = delete;
  GMAds& operator=(const GMAds&) = delete;
  ~GMAds();

  // The answer of the video being shown: true when its reward was earned.
  std::function<void(bool)> adCallback;
  bool watchingAd = false;
  // The video being shown has earned its reward.
  bool watchingAdAwardPlayer = false;
  float lastAdWatch = 0;  // game time of the last video start or close
  float timeAdDelay = 60;
  float adLengthCheck = 0;
  int playAddCounter = 0;
  // Shows a notice by its text key; the scene sets it to the notice panel.
  std::function<void(const std::string& key)> showAdNotice;

  // The advertising service (none: no video is ever available), subscribed to at once; it must
  // outlive the GM, which unsubscribes when it goes.
  void SetRewardedVideo(RewardedVideoService* service);
  RewardedVideoService* rewardedVideo() const { return videos_; }
  // Starts the service with the application key and the device's name, unless on a television.
  void InitAds();
  // The service's events reach the GM only while subscribed, once each.
  void SubscribeAdEvents();
  void UnsubscribeAdEvents();
  void PassPauseToAds(bool paused);

  // False on a television; otherwise whether the service has a video ready.
  bool IsAdAvailable() const;
  // Shows a rewarded video and answers `callback` once, when it closes, with whether its reward
  // was earned. With no video available it shows the "WATCHAD_NONE" notice and answers false at
  // once.
  void PlayAd(std::function<void(bool)> callback);

 private:
  void OnVideoStarted();
  void OnVideoClosed();
  GM& gm();
  const GM& gm() const;

  RewardedVideoService* videos_ = nullptr;
  RewardedVideoListener listener_;
  bool subscribed_ = false;
};

}  // namespace brevant
