// Sounds synthesised after the game has started: the same samples whoever makes them and when,
// each clip made exactly once however many threads ask for it, effects played before the worker
// reaches them made on the spot, music that waits for its clip instead of the frame waiting, and a
// worker that stops with its scene.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "audio_world.h"
#include "presentation/background_synthesis.h"
#include "presentation/semitone_variation_player.h"
#include "test_tones.h"

namespace brevant {
namespace {

using testing::AllClips;
using testing::AudioWorld;
using testing::ShippedBank;

std::optional<SoundBank> LaterBank() {
  std::string error;
  auto bank = LoadSoundBank(BREVANT_CONTENT_DIR "/sounds", error, 48000, SoundSynthesis::Later);
  EXPECT_TRUE(bank) << error;
  return bank;
}

// A clip of `n` samples counting up, and how many times it was made.
std::shared_ptr<AudioClip> CountingClip(std::atomic<int>& made, size_t n = 48000) {
  return AudioClip::MakeLater("counting", 48000, [&made, n](std::vector<float>& out) {
    ++made;
    std::this_thread::sleep_for(
        std::chrono::milliseconds(20));  // long enough for the others to ask
    for (size_t i = 0; i < n; ++i) out.push_back(static_cast<float>(i) / static_cast<float>(n));
  });
}

TEST(DeferredSynthesis, ABankMadeLaterHasEverySampleOfOneMadeAtOnceWhoeverMakesIt) {
  const std::vector<AudioClipRef> now = AllClips(ShippedBank());
  auto later = LaterBank();
  ASSERT_TRUE(later);
  const std::vector<AudioClipRef> clips = AllClips(*later);
  ASSERT_EQ(clips.size(), now.size());
  ASSERT_EQ(later->unmade.size(), now.size());
  for (const AudioClipRef& c : clips) EXPECT_FALSE(c->ready()) << c->name;
  // The effects are first in line for the worker; the music last.
  EXPECT_EQ(later->unmade.front(), later->clips.front().clip);
  EXPECT_EQ(later->unmade.back(), later->music.back().players.back().clip);

  // Half the clips on demand here, the rest by the background worker, which begins once the
  // first frame is over.
  for (size_t i = 0; i < clips.size(); i += 2) EXPECT_GT(clips[i]->sampleCount(), 0);
  {
    Scene scene;
    scene.CreateObject("worker")->AddComponent<BackgroundSynthesis>()->Begin(later->unmade);
    scene.Step(1 / 60.0f);
    EXPECT_FALSE(clips[1]->ready()) << "the worker began before the first frame was over";
    scene.Step(1 / 60.0f);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!clips.back()->ready() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (const AudioClipRef& c : clips) EXPECT_TRUE(c->ready()) << c->name << " was never made";
  }
  for (size_t i = 0; i < clips.size(); ++i) {
    ASSERT_TRUE(clips[i]->ready());
    EXPECT_EQ(clips[i]->name, now[i]->name);
    EXPECT_EQ(clips[i]->frequency, now[i]->frequency);
    EXPECT_TRUE(clips[i]->samples == now[i]->samples) << clips[i]->name << " differs";
  }
}

TEST(DeferredSynthesis, AClipAskedForByManyThreadsAtOnceIsMadeOnceAndSeenWholeByAll) {
  std::atomic<int> made{0};
  auto clip = CountingClip(made);
  EXPECT_FALSE(clip->ready());
  std::vector<std::thread> askers;
  std::atomic<int> whole{0};
  for (int t = 0; t < 6; ++t)
    askers.emplace_back([&] {
      if (clip->sampleCount() == 48000 && clip->samples.back() > 0.99f) ++whole;
    });
  for (std::thread& t : askers) t.join();
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(whole.load(), 6);
  // Once made, nobody makes it again.
  EXPECT_FALSE(clip->MakeSamplesUnlessBegun());
  EXPECT_EQ(made.load(), 1);
  // A clip made whole in place is ready from the start.
  EXPECT_TRUE(testing::Sine(440, 0.1f)->ready());
}

TEST(DeferredSynthesis, AnEffectPlayedBeforeTheWorkerReachesItIsMadeOnTheSpotAndHeard) {
  std::atomic<int> made{0};
  auto clip = CountingClip(made);
  AudioWorld w(nullptr);
  w.sm().clips = {{SFXType::PIECE_GRABBED, clip, false}};
  w.sm().PlaySFX(SFXType::PIECE_GRABBED, true);
  EXPECT_EQ(made.load(), 1);
  w.driver.AdvanceSeconds(0.2);
  float peak = 0;
  for (float x : w.Left()) peak = std::max(peak, std::fabs(x));
  EXPECT_GT(peak, 0.01f) << "the effect sounded when asked for";
}

TEST(DeferredSynthesis, MusicWaitsForAClipStillBeingMadeWithoutHoldingTheFrame) {
  std::atomic<int> made{0};
  auto clip = CountingClip(made, 4800);
  SoundBank bank;
  MusicGroupContent group;
  group.name = "g";
  group.fadeInAfter = 0;
  group.fadeInTime = 0.01f;
  MusicPlayerContent player;
  player.name = "p";
  player.clip = clip;
  player.timeBetweenPlays = 0.25f;
  group.players.push_back(player);
  bank.music.push_back(group);
  AudioWorld w(&bank, true);
  w.driver.AdvanceSeconds(1.0);
  EXPECT_EQ(made.load(), 0) << "the frame made the music's clip itself";
  for (float x : w.Left()) ASSERT_EQ(x, 0.0f);
  clip->MakeSamplesUnlessBegun();  // as the worker would
  w.device->Clear();
  w.driver.AdvanceSeconds(1.0);
  float peak = 0;
  for (float x : w.Left()) peak = std::max(peak, std::fabs(x));
  EXPECT_GT(peak, 0.01f) << "the music began once its clip was made";
}

TEST(DeferredSynthesis, TheWorkerStopsWithItsSceneAndWhatItLeftIsMadeOnDemand) {
  auto later = LaterBank();
  ASSERT_TRUE(later);
  {
    Scene scene;
    scene.CreateObject("worker")->AddComponent<BackgroundSynthesis>()->Begin(later->unmade);
    scene.Step(1 / 60.0f);
    scene.Step(1 / 60.0f);
  }  // gone at once: the worker finishes the clip in hand and stops
  size_t left = 0;
  for (const AudioClipRef& c : later->unmade) left += c->ready() ? 0 : 1;
  EXPECT_GT(left, 0u) << "the worker ran on after its scene went";
  for (const AudioClipRef& c : later->unmade) EXPECT_GT(c->sampleCount(), 0) << c->name;
}

}  // namespace
}  // namespace brevant
