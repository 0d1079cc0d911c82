// A scriptable stand-in for the advertising service, for tests: it shows nothing and reports
// whichever events a test sends, as often as the test sends them.
#pragma once

#include <string>

#include "platform/rewarded_video.h"

namespace brevant {

class FakeRewardedVideo final : public RewardedVideoService {
 public:
  bool available = true;
  int shows = 0, inits = 0;
  bool paused = false;
  std::string appKey, userId;

  void Init(const std::string& key, const std::string& user) override {
    ++inits;
    appKey = key;
    userId = user;
  }
  bool IsAvailable() const override { return available; }
  void Show() override { ++shows; }
  void OnPause(bool p) override { paused = p; }
  void SetListener(const RewardedVideoListener* l) override { listener = l; }

  // The events, as a service would send them.
  void Start() const { Send(&RewardedVideoListener::started); }
  void Reward() const { Send(&RewardedVideoListener::rewarded); }
  void CloseVideo() const { Send(&RewardedVideoListener::closed); }
  // A video watched through: started, ended, rewarded, closed.
  void WatchThrough() const {
    Start();
    Send(&RewardedVideoListener::ended);
    Reward();
    CloseVideo();
  }

  const RewardedVideoListener* listener = nullptr;

 private:
  void Send(std::function<void()> RewardedVideoListener::*event) const {
    if (listener && listener->*event) (listener->*event)();
  }
};

}  // namespace brevant
