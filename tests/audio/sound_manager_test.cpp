// The sound manager on the offline device: unfold notes rising with the unfold count, the effect
// volume and mute, the source pools, the harp's late start and the flourish guard.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "audio_world.h"
#include "flow/lm.h"
#include "platform/audio/audio_measure.h"
#include "test_tones.h"

namespace brevant {
namespace {

using testing::AudioWorld;
using testing::Sine;

// The authored note names of the unfold levels, read from the content file, as hertz by the
// equal-tempered formula (A4 = 440 Hz, C4 = MIDI 60).
std::vector<double> AuthoredUnfoldHz() {
  std::ifstream in(BREVANT_CONTENT_DIR "/sounds/effects.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  std::vector<double> hz;
  for (const auto& n : doc["unfold"]["notes"]) {
    std::string s = n.get<std::string>();
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};
    int semitone = steps[s[0] - 'A'] + (s[1] == '#' ? 1 : s[1] == 'b' ? -1 : 0);
    int octave = s.back() - '0';
    hz.push_back(440.0 * std::pow(2.0, (12 * (octave + 1) + semitone - 69) / 12.0));
  }
  return hz;
}

TEST(SoundManager, EachUnfoldPlaysTheNoteOfItsClampedCountAtThatPitch) {
  std::vector<double> hz = AuthoredUnfoldHz();
  ASSERT_EQ(hz.size(), 13u);
  for (size_t i = 1; i < hz.size(); ++i) ASSERT_GT(hz[i], hz[i - 1]) << "the series rises";
  struct Case {
    int unfolds;
    size_t level;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{5, 5}, Case{11, 11}, Case{12, 12}, Case{15, 12},
                 Case{-3, 0}}) {
    AudioWorld w(&testing::ShippedBank());
    LM* lm = w.scene.CreateObject("LM")->AddComponent<LM>();
    lm->numberUnfoldsThisLevel = c.unfolds;
    w.sm().PlayUfold();
    w.driver.AdvanceSeconds(0.4);
    auto left = w.Left();
    float peak = SpectralPeakHz(std::span(left).subspan(0, 16384), 48000, 100, 3000);
    EXPECT_NEAR(peak, hz[c.level], hz[c.level] * 0.01) << c.unfolds << " unfolds";
    ASSERT_EQ(w.sm().playedUnfolds.size(), 1u);
    EXPECT_EQ(w.sm().playedUnfolds[0].level, static_cast<int>(c.level));
  }
}

// An SM with one effect whose clip is a plain sine, so the rendered output can be compared with it.
struct SineEffect : ::testing::Test {
  AudioWorld w{nullptr};
  AudioClipRef clip = Sine(500, 0.2f, 0.5f);
  void SetUp() override {
    w.sm().clips = {{SFXType::PIECE_GRABBED, clip, false}};
    w.sm().unfoldClips = {{0, clip, 1.0f}};
  }
};

TEST_F(SineEffect, EffectVolumeZeroIsSilenceAndOneLeavesTheClipUnchanged) {
  for (float sfxVol : {0.0f, 0.5f, 1.0f}) {
    w.device->Clear();
    w.save.sfxVol = sfxVol;
    w.sm().PlaySFX(SFXType::PIECE_GRABBED);
    w.driver.AdvanceSeconds(0.3);
    auto left = w.Left();
    ASSERT_GE(left.size(), clip->samples.size());
    for (size_t i = 0; i < clip->samples.size(); ++i)
      ASSERT_EQ(left[i], clip->samples[i] * sfxVol) << "sfxVol " << sfxVol << " sample " << i;
  }
  // The undo note is the same at 30 % of the effect volume.
  w.device->Clear();
  w.save.sfxVol = 1;
  w.sm().PlayUfold_UndoSoft();
  w.driver.AdvanceSeconds(0.3);
  auto left = w.Left();
  for (size_t i = 0; i < clip->samples.size(); i += 97)
    ASSERT_NEAR(left[i], clip->samples[i] * 0.3f, 1e-6f);
}

TEST_F(SineEffect, MutedNothingPlaysAndNoSourceIsMadeButTheRequestIsRecorded) {
  w.save.opt_muteAudio = true;
  size_t pool = w.sm().sources.size();
  for (int i = 0; i < 6; ++i) w.sm().PlaySFX(SFXType::PIECE_GRABBED);
  w.sm().PlayUfold();
  w.sm().harpClip = clip;
  w.sm().PlayHarp(1);
  w.driver.AdvanceSeconds(0.3);
  EXPECT_EQ(MeasureLevels(w.device->samples()).peak, 0.0f);
  EXPECT_EQ(w.sm().sources.size(), pool);
  EXPECT_EQ(w.sm().CountPlayed(SFXType::PIECE_GRABBED), 6);
}

TEST_F(SineEffect, PausedEffectsComeBackAtThePlayersVolumeAndAHardStopEndsThem) {
  w.sm().clips = {{SFXType::PIECE_GRABBED, Sine(500, 2.0f, 0.5f), true}};
  w.save.sfxVol = 0.5f;
  w.sm().PlaySFX(SFXType::PIECE_GRABBED);
  AudioSource* playing = nullptr;
  for (const AudioSourceRef& s : w.sm().sources)
    if (s->isPlaying()) playing = s.get();
  ASSERT_NE(playing, nullptr);
  w.sm().StopAllSound(false);
  EXPECT_EQ(playing->volume(), 0.0f);
  EXPECT_TRUE(playing->isPlaying());
  w.sm().StartAllSound();
  EXPECT_EQ(playing->volume(), 0.5f) << "back to the effect volume, not louder";
  w.sm().StopAllSound(true);
  EXPECT_FALSE(playing->isPlaying());
  // StopFX ends a looping effect and clears its loop.
  w.sm().PlaySFX(SFXType::PIECE_GRABBED);
  w.sm().StopFX(SFXType::PIECE_GRABBED);
  for (const AudioSourceRef& s : w.sm().sources) EXPECT_FALSE(s->isPlaying());
}

TEST_F(SineEffect, TheGeneralPoolGrowsOnlyWhenEverySourceIsBusy) {
  ASSERT_EQ(w.sm().sources.size(), 4u);
  for (int i = 0; i < 5; ++i) w.sm().PlaySFX(SFXType::PIECE_GRABBED);
  EXPECT_EQ(w.sm().sources.size(), 5u);
  w.driver.AdvanceSeconds(0.3);  // all have ended
  for (int i = 0; i < 5; ++i) w.sm().PlaySFX(SFXType::PIECE_GRABBED);
  EXPECT_EQ(w.sm().sources.size(), 5u);
  // An effect without a clip plays nothing and takes no source.
  w.sm().PlaySFX(SFXType::SHARE);
  EXPECT_EQ(w.sm().sources.size(), 5u);
}

TEST_F(SineEffect, AFourthRingingUnfoldRestartsTheNoteTakenLast) {
  w.sm().unfoldClips = {{0, Sine(500, 2.0f), 1.0f}};
  std::array<AudioSource*, 3> taken{};
  for (size_t i = 0; i < 3; ++i) {
    w.sm().PlayUfold();
    taken[i] = w.sm().sourcesUnfold[i].get();
    w.driver.Advance(6);  // 0.1 s apart
  }
  for (AudioSource* s : taken) ASSERT_TRUE(s->isPlaying());
  float oldestTime = taken[0]->time();
  w.sm().PlayUfold();
  // The third (the latest) starts again from the top; the first two ring on.
  EXPECT_LT(taken[2]->time(), 0.01f);
  EXPECT_NEAR(taken[0]->time(), oldestTime, 1e-6f);
  EXPECT_EQ(w.sm().sourcesUnfoldTime[2], static_cast<float>(w.scene.time().time));
}

TEST_F(SineEffect, TheHarpStartsLaterForFewerPiecesSoEveryRunEndsWithTheClip) {
  AudioClipRef harp = Sine(300, 1.0f, 0.5f);
  w.sm().harpClip = harp;
  // The completion sequence passes clamp(pieces, 1, 26) x 0.044 / 1.144.
  for (int pieces : {26, 13, 4}) {
    AudioWorld fresh{nullptr};
    fresh.sm().harpClip = harp;
    float samples = static_cast<float>(pieces) * 0.044f / 1.144f;
    fresh.sm().PlayHarp(samples);
    fresh.driver.AdvanceSeconds(1.2);
    auto left = fresh.Left();
    size_t last = 0;
    for (size_t i = 0; i < left.size(); ++i)
      if (left[i] != 0) last = i;
    EXPECT_NEAR(static_cast<double>(last) / 48000, static_cast<double>(samples), 0.01)
        << pieces << " pieces";
    EXPECT_EQ(CountClicks(left, 48000), 0u) << "a late start fades in";
  }
}

TEST_F(SineEffect, AFlourishWithNoneToChooseFromPlaysNothingAndOneIsPickedFromTheRest) {
  ASSERT_TRUE(w.sm().embelishClips.empty());
  size_t pool = w.sm().sources.size();
  w.sm().PlayEmbelishment();
  w.driver.AdvanceSeconds(0.2);
  EXPECT_EQ(MeasureLevels(w.device->samples()).peak, 0.0f);
  EXPECT_EQ(w.sm().sources.size(), pool);
  // With two, each win plays one of them.
  w.sm().embelishClips = {Sine(400, 0.1f), Sine(900, 0.1f)};
  std::set<int> heard;
  for (int i = 0; i < 12; ++i) {
    w.device->Clear();
    w.sm().PlayEmbelishment();
    w.driver.AdvanceSeconds(0.15);
    auto left = w.Left();
    heard.insert(static_cast<int>(std::lround(SpectralPeakHz(left, 48000) / 100)));
  }
  EXPECT_EQ(heard, (std::set<int>{4, 9}));
}

}  // namespace
}  // namespace brevant
