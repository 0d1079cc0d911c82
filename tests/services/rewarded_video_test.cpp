// Rewarded videos: the break card's countdown, and the game manager answering each video once
// and at once when there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/gm.h"
#include "persistence/test_support.h"
#include "platform/local/fake_native_bridge.h"
#include "platform/local/fake_rewarded_video.h"
#include "platform/local/local_rewarded_video.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// Every event the service reports, by name, in order.
struct EventLog {
  std::vector<std::string> events;
  RewardedVideoListener listener;
  EventLog() {
    listener.initialised = [this] { events.push_back("initialised"); };
    listener.opened = [this] { events.push_back("opened"); };
    listener.started = [this] { events.push_back("started"); };
    listener.ended = [this] { events.push_back("ended"); };
    listener.rewarded = [this] { events.push_back("rewarded"); };
    listener.closed = [this] { events.push_back("closed"); };
    listener.availabilityChanged = [this](bool a) {
      events.push_back(a ? "available" : "unavailable");
    };
  }
};

using Events = std::vector<std::string>;

TEST(BreakCard, RewardsOnlyWhenItsCountdownRunsOut) {
  const Events watched{"opened", "started", "ended", "rewarded", "closed"};
  const Events closedEarly{"opened", "started", "closed"};
  struct Case {
    const char* what;
    float seconds;          // the card's length
    int framesBeforeClose;  // frames of 1/60 s before the player closes it; -1: never
    int frames;             // frames run in all
    Events events;
  } cases[] = {
      // 300 frames of 1/60 s are 5 s (to within rounding): the last frame ends it.
      {"five seconds watched through", 5, -1, 301, watched},
      {"closed on the last frame before the end", 5, 290, 400, closedEarly},
      {"closed at once", 5, 0, 400, closedEarly},
      {"a one second card", 1, -1, 61, watched},
  };
  for (const Case& c : cases) {
    LocalRewardedVideo video(c.seconds);
    EventLog log;
    video.SetListener(&log.listener);
    ASSERT_TRUE(video.IsAvailable());
    video.Show();
    EXPECT_TRUE(video.IsShowing()) << c.what;
    EXPECT_FALSE(video.IsAvailable()) << c.what << ": a second video while one shows";
    EXPECT_FLOAT_EQ(video.SecondsLeft(), c.seconds) << c.what;
    for (int f = 0; f < c.frames; ++f) {
      if (f == c.framesBeforeClose) video.Close();
      video.Advance(1.0f / 60);
    }
    EXPECT_EQ(log.events, c.events) << c.what;
    EXPECT_FALSE(video.IsShowing()) << c.what;
    EXPECT_TRUE(video.IsAvailable()) << c.what << ": the next video";
  }
}

TEST(BreakCard, CountsDownInUnscaledSecondsAndStandsStillWhilePausedOrClosed) {
  LocalRewardedVideo video(5);
  EventLog log;
  video.SetListener(&log.listener);
  video.Show();
  video.Advance(2);
  EXPECT_FLOAT_EQ(video.SecondsLeft(), 3);
  video.OnPause(true);
  // Longer than the 3 s left, so a card that counted while paused would have ended here and paid
  // its reward.
  video.Advance(10);
  EXPECT_FLOAT_EQ(video.SecondsLeft(), 3);
  video.OnPause(false);
  video.Advance(2.5f);
  // 5 - 2 - 2.5 leaves 0.5: the count resumes where the pause stopped it.
  EXPECT_FLOAT_EQ(video.SecondsLeft(), 0.5f);
  video.Close();
  video.Close();  // a second close of a closed card reports nothing
  // More than the half second left, yet a closed card must not run out and pay the reward.
  video.Advance(5);
  EXPECT_EQ(log.events, (Events{"opened", "started", "closed"}));
}

TEST(BreakCard, SetToHaveNoVideoShowsNothing) {
  LocalRewardedVideo video(5, false);
  EventLog log;
  video.SetListener(&log.listener);
  EXPECT_FALSE(video.IsAvailable());
  // With no video to show, the call does nothing: no "opened" is reported and there is no
  // countdown to advance.
  video.Show();
  video.Advance(10);
  EXPECT_FALSE(video.IsShowing());
  video.SetVideosAvailable(true);
  // The second call changes nothing, so "available" is reported only once.
  video.SetVideosAvailable(true);
  EXPECT_TRUE(video.IsAvailable());
  EXPECT_EQ(log.events, (Events{"available"}));
}

class GmAds : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The GM needs its video service before it can subscribe to that service's events.
    gm.SetRewardedVideo(&video);
    gm.SubscribeAdEvents();
    gm.showAdNotice = [this](const std::string& key) { notices.push_back(key); };
  }
  // PlayAd whose answers are counted.
  void Play() {
    gm.PlayAd([this](bool earned) { answers.push_back(earned); });
  }
  // Declared before gm, so the clock exists before the GM is built and until after it is
  // destroyed.
  Scene scene;  // the game clock the video times are read from
  test::TempFolder folder;
  FakeRewardedVideo video;  // outlives the game manager, as the service must
  GM gm{GmOptions{folder.path(), nullptr, {}}};
  std::vector<bool> answers;
  std::vector<std::string> notices;
};

TEST_F(GmAds, EachVideoIsAnsweredOnceWithWhetherItsRewardWasEarned) {
  struct Case {
    const char* what;
    void (*events)(const FakeRewardedVideo&);
    std::vector<bool> answers;
  } cases[] = {
      {"watched through", [](const FakeRewardedVideo& v) { v.WatchThrough(); }, {true}},
      {"closed before its reward",
       [](const FakeRewardedVideo& v) {
         v.Start();
         v.CloseVideo();
       },
       {false}},
      // A service that reports the close twice (or a later video closing) finds no answer left:
      // the reward cannot be granted twice nor a second skip started.
      {"closed twice",
       [](const FakeRewardedVideo& v) {
         v.WatchThrough();
         v.CloseVideo();
       },
       {true}},
      {"a second video shown without PlayAd",
       [](const FakeRewardedVideo& v) {
         v.WatchThrough();
         v.WatchThrough();
       },
       {true}},
  };
  for (const Case& c : cases) {
    answers.clear();
    Play();
    EXPECT_EQ(video.shows, 1) << c.what;
    EXPECT_TRUE(answers.empty()) << c.what << ": no answer before the video closes";
    c.events(video);
    EXPECT_EQ(answers, c.answers) << c.what;
    EXPECT_FALSE(gm.watchingAd) << c.what;
    EXPECT_FALSE(gm.watchingAdAwardPlayer) << c.what;
    EXPECT_EQ(gm.timeAdDelay, 10) << c.what;
    EXPECT_TRUE(notices.empty()) << c.what;
    video.shows = 0;
  }
}

TEST_F(GmAds, WithNoVideoTheAnswerIsNoAtOnceWithANotice) {
  struct Case {
    const char* what;
    bool serviceHasVideo;
    bool television;
    bool connected;
  } cases[] = {
      {"the service has none", false, false, true},
      {"a television is never offered one", true, true, true},
      {"no advertising service", true, false, false},
  };
  // Each case sets all three conditions again, because the GM and the video carry over from the
  // case before.
  for (const Case& c : cases) {
    answers.clear();
    notices.clear();
    Log::Clear();
    video.available = c.serviceHasVideo;
    gm.isFireTV = c.television;
    // A null service stands for none at all; the fake still has a video, so the "no" can come only
    // from the missing connection.
    gm.SetRewardedVideo(c.connected ? &video : nullptr);
    EXPECT_FALSE(gm.IsAdAvailable()) << c.what;
    Play();
    // Nothing runs between Play and this check, so a caller waiting for the answer is never left
    // hanging.
    EXPECT_EQ(answers, std::vector<bool>{false}) << c.what;  // answered inside PlayAd
    EXPECT_EQ(notices, std::vector<std::string>{"WATCHAD_NONE"}) << c.what;
    EXPECT_EQ(video.shows, 0) << c.what;
    EXPECT_TRUE(Log::Contains("GM::PlayAd - Available? False")) << c.what;
    video.WatchThrough();  // a stray video afterwards answers nothing
    EXPECT_EQ(answers.size(), 1u) << c.what;
  }
}

TEST_F(GmAds, EventsReachTheGameManagerOnlyWhileSubscribed) {
  Play();
  // Unsubscribing in the middle of a video keeps the question open: the video that follows reaches
  // nobody, and PlayAd's answer stays pending.
  gm.UnsubscribeAdEvents();
  EXPECT_EQ(video.listener, nullptr);
  video.WatchThrough();
  EXPECT_TRUE(answers.empty());
  gm.SubscribeAdEvents();
  // Subscribing twice must not double the events.
  gm.SubscribeAdEvents();  // once each
  video.WatchThrough();
  // The one answer belongs to the PlayAd made before unsubscribing, given by the first video seen
  // after subscribing again.
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The GM passes the application's pause on to the video service, in both directions.
  gm.OnApplicationPause(true);
  EXPECT_TRUE(video.paused);
  gm.OnApplicationPause(false);
  EXPECT_FALSE(video.paused);
}

TEST(GmAdsStart, TheServiceStartsWithTheSettingsKeyAndTheDevicesNameExceptOnATelevision) {
  Log::SetEcho(false);
  for (bool television : {false, true}) {
    Scene scene;
    test::TempFolder folder;
    FakeNativeBridge bridge;
    bridge.television = television;
    FakeRewardedVideo video;
    GmOptions o{folder.path(), nullptr, {}};
    o.platform.bridge = &bridge;
    o.platform.settings.rewardedVideoAppKey = "key-1";
    GM gm(std::move(o));
    // Set before Create, which is the step that starts the service; otherwise there would be
    // nothing to initialise.
    gm.SetRewardedVideo(&video);
    gm.Create();
    // On a television the service is not even initialised, so the key and the device name never
    // reach it.
    EXPECT_EQ(video.inits, television ? 0 : 1) << television;
    EXPECT_EQ(video.appKey, television ? "" : "key-1") << television;
    EXPECT_EQ(video.userId, television ? "" : "test-device") << television;
    EXPECT_EQ(gm.IsAdAvailable(), !television) << television;
  }
}

}  // namespace
}  // namespace brevant
