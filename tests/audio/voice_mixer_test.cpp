// The voice mixer: volume, pitch by resampling, pan, group gains in dB, soft clip, stops and loops.
#include "platform/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_measure.h"
#include "test_tones.h"

namespace brevant {
namespace {

using testing::Sine;

std::vector<float> Render(VoiceMixer& m, int frames) {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  m.Render(out.data(), frames);
  return out;
}

TEST(VoiceMixer, VolumeScalesTheClipAndOnePlaysItSampleForSample) {
  AudioClipRef clip = Sine(440, 0.25f, 0.6f);
  for (float volume : {0.0f, 0.25f, 1.0f}) {
    VoiceMixer m(48000);
    VoiceSettings s;
    s.volume = volume;
    ASSERT_NE(m.Start(clip, 0, s), 0u);
    auto out = Render(m, clip->sampleCount() + 100);
    for (int c = 0; c < 2; ++c) {
      auto ch = StereoChannel(out, c);
      for (size_t i = 0; i < clip->samples.size(); ++i)
        ASSERT_EQ(ch[i], clip->samples[i] * volume) << "volume " << volume << " sample " << i;
      for (size_t i = clip->samples.size(); i < ch.size(); ++i) ASSERT_EQ(ch[i], 0.0f);
    }
  }
}

TEST(VoiceMixer, PitchResamplesTheClipToTheRatioAndLength) {
  // A 24 kHz clip on a 48 kHz output, so the rate conversion is part of every case.
  AudioClipRef clip = Sine(330, 1.0f, 0.5f, 24000);
  for (float pitch : {0.5f, 1.0f, std::pow(1.05946f, 7.0f), 2.0f}) {
    VoiceMixer m(48000);
    VoiceSettings s;
    s.pitch = pitch;
    VoiceId v = m.Start(clip, 0, s);
    auto left = StereoChannel(Render(m, 48000 * 2 + 10), 0);
    EXPECT_FALSE(m.IsPlaying(v));
    float hz =
        SpectralPeakHz(std::span(left).subspan(0, static_cast<size_t>(24000 / pitch)), 48000);
    EXPECT_NEAR(hz, 330 * pitch, 330 * pitch * 0.002f) << "pitch " << pitch;
    // It lasts the clip's length divided by the pitch.
    size_t lastSound = 0;
    for (size_t i = 0; i < left.size(); ++i)
      if (left[i] != 0) lastSound = i;
    EXPECT_NEAR(static_cast<double>(lastSound) / 48000.0, 1.0 / static_cast<double>(pitch), 0.002)
        << "pitch " << pitch;
  }
}

TEST(VoiceMixer, GroupDecibelsAndPanSetEachSidesGain) {
  AudioMixer groups;
  MixerGroupId sfx = groups.AddGroup("SFX", kMasterGroup, "volSFX");
  MixerGroupId unfold = groups.AddGroup("Unfold", sfx, "volUnfold");
  struct Case {
    float sfxDb, unfoldDb, pan;
    MixerGroupId group;
    float left, right;
  };
  // -6.0206 dB halves the amplitude; a child group's gain multiplies its parent's; a pan to one
  // side leaves that side unchanged and fades the other; -80 dB and below is silence.
  for (Case c :
       {Case{-6.0206f, 0, 0, sfx, 0.5f, 0.5f}, Case{-6.0206f, -6.0206f, 0, unfold, 0.25f, 0.25f},
        Case{0, 0, -1, unfold, 1, 0}, Case{0, 0, 0.5f, sfx, 0.5f, 1},
        Case{-100, 0, 0, unfold, 0, 0}, Case{-6.0206f, 0, 0, kMasterGroup, 1, 1}}) {
    ASSERT_TRUE(groups.SetFloat("volSFX", c.sfxDb));
    ASSERT_TRUE(groups.SetFloat("volUnfold", c.unfoldDb));
    VoiceMixer m;
    m.SetGroupGains(groups.LinearGains());
    AudioClipRef clip = Sine(200, 0.1f, 0.5f);
    VoiceSettings s;
    s.group = c.group;
    s.pan = c.pan;
    m.Start(clip, 0, s);
    auto out = Render(m, 2400);
    size_t i = 1260;  // mid-clip, at a crest of the 200 Hz sine
    ASSERT_GT(std::fabs(clip->samples[i]), 0.1f);
    EXPECT_NEAR(out[2 * i], clip->samples[i] * c.left, 1e-4f) << c.sfxDb << " " << c.pan;
    EXPECT_NEAR(out[2 * i + 1], clip->samples[i] * c.right, 1e-4f) << c.sfxDb << " " << c.pan;
  }
  float db = 0;
  EXPECT_FALSE(groups.SetFloat("volNothing", -3));
  EXPECT_FALSE(groups.GetFloat("volNothing", db));
}

TEST(VoiceMixer, ASumPastFullScaleIsBentBelowItNotClipped) {
  AudioClipRef clip = Sine(100, 0.5f, 0.9f);
  VoiceMixer m;
  for (int i = 0; i < 4; ++i) m.Start(clip, 0, {});
  auto out = Render(m, clip->sampleCount());
  LevelReport r = MeasureLevels(out);
  EXPECT_LT(r.peak, 1.0f);
  EXPECT_GT(r.peak, 0.95f);
  EXPECT_EQ(r.clipped, 0u);
  // The bend keeps the order of levels and leaves quiet samples alone.
  for (float x : {0.1f, 0.5f, kSoftClipKnee}) EXPECT_EQ(SoftClip(x), x);
  float previous = 0;
  for (float x = 0.81f; x < 4.0f; x += 0.01f) {
    float y = SoftClip(x);
    EXPECT_GT(y, previous);
    EXPECT_LT(y, 1.0f);
    EXPECT_EQ(SoftClip(-x), -y);
    previous = y;
  }
}

TEST(VoiceMixer, StopsFadeOutWithinAChunkInsteadOfClicking) {
  // A raw sine cut at its crest would step by 0.5; the stop fades it over 256 samples.
  AudioClipRef clip = Sine(50, 1.0f, 0.5f, 48000, true);
  VoiceMixer m;
  VoiceId v = m.Start(clip, 0, {});
  auto before = Render(m, 240);  // 50 Hz: sample 240 is the crest
  m.Stop(v);
  EXPECT_FALSE(m.IsPlaying(v));
  auto after = Render(m, 512);
  auto left = StereoChannel(before, 0);
  auto tail = StereoChannel(after, 0);
  left.insert(left.end(), tail.begin(), tail.end());
  float largestStep = 0;
  for (size_t i = 1; i < left.size(); ++i)
    largestStep = std::max(largestStep, std::fabs(left[i] - left[i - 1]));
  EXPECT_LT(largestStep, 0.01f);
  for (size_t i = 256; i < tail.size(); ++i) ASSERT_EQ(tail[i], 0.0f) << i;
}

TEST(VoiceMixer, LoopsWrapWithoutAGapAndStartsInsideAClipFadeIn) {
  // A clip of exactly 100 periods loops into itself seamlessly.
  AudioClipRef clip = Sine(480, 100 / 480.0f, 0.5f, 48000, true);
  VoiceMixer m;
  VoiceSettings s;
  s.loop = true;
  VoiceId v = m.Start(clip, 0, s);
  auto left = StereoChannel(Render(m, 3 * clip->sampleCount()), 0);
  EXPECT_TRUE(m.IsPlaying(v));
  for (size_t i = 0; i < left.size(); ++i)
    ASSERT_NEAR(left[i], clip->samples[i % clip->samples.size()], 1e-6f) << i;
  // Started a quarter period in (at the crest), it rises from silence rather than jumping.
  VoiceMixer late;
  late.Start(clip, 0.5 / 480.0 / 2, {});
  auto start = StereoChannel(Render(late, 256), 0);
  EXPECT_LT(std::fabs(start[0]), 0.01f);
  EXPECT_NEAR(start[255], clip->samples[25 + 255], 1e-4f);
}

TEST(VoiceMixer, NothingPlaysWithoutAClipOrPastItsEnd) {
  VoiceMixer m;
  EXPECT_EQ(m.Start(nullptr, 0, {}), 0u);
  EXPECT_EQ(m.Start(std::make_shared<AudioClip>(), 0, {}), 0u);
  EXPECT_EQ(m.Start(Sine(440, 0.5f), 0.5, {}), 0u);
  EXPECT_EQ(m.PlayingCount(), 0u);
}

}  // namespace
}  // namespace brevant
