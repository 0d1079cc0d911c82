// The measurements the sound tests rely on: spectral peak pitch, clicks and onsets, on signals
// whose answers are known.
#include "platform/audio/audio_measure.h"

#include <gtest/gtest.h>

#include "test_tones.h"

namespace brevant {
namespace {

using testing::Sine;

TEST(AudioMeasure, TheSpectralPeakFindsASinesPitchWellWithinOnePercent) {
  for (float hz : {65.4f, 261.6f, 440.0f, 1318.5f, 4000.0f}) {
    AudioClipRef c = Sine(hz, 0.3f);
    EXPECT_NEAR(SpectralPeakHz(c->samples.ToFloats(), 48000), hz, hz * 0.001f) << hz;
  }
  std::vector<float> silence(4800, 0.0f);
  EXPECT_EQ(SpectralPeakHz(silence, 48000), 0.0f);
}

TEST(AudioMeasure, ClicksAreStepsOutOfKeepingWithTheSoundAround) {
  std::vector<float> faded = Sine(440, 0.2f)->samples.ToFloats();
  EXPECT_EQ(CountClicks(faded, 48000), 0u);
  // A sine that starts or stops on a crest steps out of silence: one click at each such end.
  std::vector<float> raw =
      Sine(50, 0.105f, 0.5f, 48000, true)->samples.ToFloats();  // crest at the end
  std::vector<float> late(raw.begin() + 240, raw.end());        // crest at the start
  EXPECT_EQ(CountClicks(raw, 48000), 1u);
  EXPECT_EQ(CountClicks(late, 48000), 2u);
  EXPECT_EQ(CountClicks(late, 48000, false), 0u) << "a cut-out stretch has no ends to step at";
  // A stretch of a smooth tone lifted by a step: a click where it goes up and where it comes down.
  std::vector<float> jump = faded;
  for (size_t i = 4800; i < 7200; ++i) jump[i] += 0.2f;
  EXPECT_EQ(CountClicks(jump, 48000), 2u);
  // Noise is all steps, none standing out.
  std::vector<float> noise(9600);
  unsigned s = 1;
  for (float& x : noise) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  EXPECT_EQ(CountClicks(noise, 48000, false), 0u);
}

TEST(AudioMeasure, OnsetsAreWhereSoundRisesOutOfSilence) {
  std::vector<float> track(48000, 0.0f);
  std::vector<float> blip = Sine(1000, 0.05f)->samples.ToFloats();
  for (size_t start : {4800u, 20000u, 30000u})
    std::copy(blip.begin(), blip.end(), track.begin() + static_cast<std::ptrdiff_t>(start));
  auto onsets = FindOnsets(track, 48000, -40);
  ASSERT_EQ(onsets.size(), 3u);
  EXPECT_NEAR(static_cast<double>(onsets[0]), 4800, 48);
  EXPECT_NEAR(static_cast<double>(onsets[1]), 20000, 48);
  EXPECT_NEAR(static_cast<double>(onsets[2]), 30000, 48);
}

}  // namespace
}  // namespace brevant
