// Playing rewarded videos and answering for them once.
#include "persistence/gm_ads.h"

#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/native_bridge.h"
#include "platform/scene/frame_time.h"

namespace brevant {
namespace {

// Runs a rewarded video from request to answer. PlayAd keeps the caller's callback and asks the
// service to show a video, the service reports back through listener_, and the close event hands
// over the result. The reward event only raises a flag, which the start event clears and the close
// event reads, so a reward counts when it arrives between the two. A device flagged isFireTV is
// turned away both at start-up and at playback.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

GM& GMAds::gm() { return static_cast<GM&>(*this); }
const GM& GMAds::gm() const { return static_cast<const GM&>(*this); }

// The service holds a pointer to listener_, a member of this object, so it has to be taken back
// before the member goes.
GMAds::~GMAds() { UnsubscribeAdEvents(); }

void GMAds::SetRewardedVideo(RewardedVideoService* service) {
  // Detaches the previous service while videos_ still points at it; after the assignment below it
  // could no longer be reached.
  UnsubscribeAdEvents();
  videos_ = service;
  listener_.initialised = [] { Log::Info("GM - rewarded videos initialised"); };
  listener_.initialisationFailed = [](const std::string& error) {
    Log::Warning("GM - rewarded videos failed to initialise: " + error);
  };
  listener_.started = [this] { OnVideoStarted(); };
  listener_.rewarded = [this] { watchingAdAwardPlayer = true; };
  listener_.closed = [this] { OnVideoClosed(); };
  listener_.availabilityChanged = [](bool available) {
    Log::Info(std::string("GM - rewarded video available: ") + TrueFalse(available));
  };
  SubscribeAdEvents();
}

void GMAds::InitAds() {
  if (!videos_ || gm().isFireTV) return;
  const NativeBridge* bridge = gm().platform.bridge;
  videos_->Init(gm().platform.settings.rewardedVideoAppKey,
                bridge ? bridge->Device().name : std::string());
}

void GMAds::SubscribeAdEvents() {
  if (!videos_ || subscribed_) return;
  videos_->SetListener(&listener_);
  subscribed_ = true;
}

void GMAds::UnsubscribeAdEvents() {
  if (!videos_ || !subscribed_) return;
  videos_->SetListener(nullptr);
  subscribed_ = false;
}

void GMAds::PassPauseToAds(bool paused) {
  if (videos_) videos_->OnPause(paused);
}

bool GMAds::IsAdAvailable() const {
  if (gm().isFireTV) return false;
  return videos_ && videos_->IsAvailable();
}

void GMAds::PlayAd(std::function<void(bool)> callback) {
  const bool available = IsAdAvailable();
  Log::Info(std::string("GM::PlayAd - Available? ") + TrueFalse(available));
  if (!available) {
    // Nothing would ever answer: the player is told, and the caller hears no at once.
    if (showAdNotice) showAdNotice("WATCHAD_NONE");
    if (callback) callback(false);
    return;
  }
  adCallback = std::move(callback);
  adLengthCheck = static_cast<float>(Time::time());
  playAddCounter = 0;
  videos_->Show();
}

void GMAds::OnVideoStarted() {
  lastAdWatch = static_cast<float>(Time::time());
  watchingAd = true;
  watchingAdAwardPlayer = false;
}

void GMAds::OnVideoClosed() {
  watchingAd = false;
  timeAdDelay = 10;
  lastAdWatch = static_cast<float>(Time::time());
  // Read and cleared before the answer runs, because the answer may start another video that uses
  // the same flag.
  const bool earned = watchingAdAwardPlayer;
  watchingAdAwardPlayer = false;
  // Taken before it is called: a second close, or a video the answer starts, cannot answer it
  // again.
  std::function<void(bool)> answer = std::move(adCallback);
  adCallback = nullptr;
  if (answer) answer(earned);
}

}  // namespace brevant
