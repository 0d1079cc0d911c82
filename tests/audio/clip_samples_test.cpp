// A clip's 16-bit samples: within half a step of what was made, loud peaks kept, silence exact.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace brevant {
namespace {

TEST(ClipSamples, EverySampleIsWithinHalfAStepOfItsPeakAndNothingIsClipped) {
  struct Case {
    const char* what;
    std::vector<float> samples;
  };
  const Case cases[] = {
      {"quiet", {0, 0.001f, -0.0005f, 0.00025f, 0}},
      {"full scale", {0, 1, -1, 0.5f, -0.25f, 1e-5f}},
      {"over full scale", {0, 1.7f, -0.3f, -1.7f, 0.9f}},
      {"an odd shape", {0.123456f, -0.654321f, 0.333333f, 0.999f, -0.001f}},
  };
  for (const Case& c : cases) {
    ClipSamples s;
    s.Assign(c.samples);
    ASSERT_EQ(s.size(), c.samples.size()) << c.what;
    float peak = 0;
    for (float x : c.samples) peak = std::max(peak, std::fabs(x));
    const float halfStep = peak / 32767.0f / 2;
    for (size_t i = 0; i < c.samples.size(); ++i)
      EXPECT_LE(std::fabs(s[i] - c.samples[i]), halfStep * 1.001f) << c.what << " " << i;
    // The peak itself comes back whole (within a float's rounding), above 1 too.
    float back = 0;
    for (size_t i = 0; i < s.size(); ++i) back = std::max(back, std::fabs(s[i]));
    EXPECT_NEAR(back, peak, peak * 1e-6f) << c.what;
    EXPECT_EQ(s.ToFloats().size(), c.samples.size());
    EXPECT_EQ(s.front(), s.ToFloats().front());
  }
}

TEST(ClipSamples, SilenceAndNothingStayExactly) {
  ClipSamples silent;
  silent.Assign(std::vector<float>(100, 0.0f));
  for (size_t i = 0; i < silent.size(); ++i) ASSERT_EQ(silent[i], 0.0f);
  ClipSamples none;
  none.Assign({});
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.ToFloats().empty());
}

}  // namespace
}  // namespace brevant
