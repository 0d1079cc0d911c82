// The rewarded-video advertising service: whether a video is ready, showing one, and the events
// of its showing, delivered to one listener on the main thread.
#pragma once

#include <functional>
#include <string>

namespace brevant {

// What the service tells its listener; any of them may be left empty. A video that is watched
// through reports started, ended, rewarded and closed, in that order; one closed early reports
// started and closed, and no reward.
struct RewardedVideoListener {
  std::function<void()> initialised;
  std::function<void(const std::string& error)> initialisationFailed;
  std::function<void()> opened;
  std::function<void()> started;
  std::function<void()> ended;
  std::function<void()> rewarded;
  std::function<void()> closed;
  std::function<void(bool available)> availabilityChanged;
};

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;

  // Starts the service with the application key (a setting) and the player's id.
  virtual void Init(const std::string& appKey, const std::string& userId) = 0;
  // A video is ready to be shown now.
  virtual bool IsAvailable() const = 0;
  // Shows a video; nothing happens when none is available.
  virtual void Show() = 0;
  virtual void OnPause(bool paused) = 0;
  // The one listener, or none (nullptr). The service keeps the pointer: clear it before the
  // listener goes.
  virtual void SetListener(const RewardedVideoListener* listener) = 0;
};

}  // namespace brevant
