// The shipped sounds: every effect has a clip, every clip starts and ends in silence without a
// click or a clipped sample, the music groups render clean at a background level; and malformed
// recipes are refused with an error naming them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio_world.h"
#include "platform/audio/audio_measure.h"
#include "presentation/sound_preview.h"
#include "test_tones.h"

namespace brevant {
namespace {

using testing::ShippedBank;

TEST(SoundContent, EveryEffectTheGameCanAskForHasAClip) {
  const SoundBank& bank = ShippedBank();
  for (int t = 1; t < kSFXTypeCount; ++t) {
    auto type = static_cast<SFXType>(t);
    auto it = std::find_if(bank.clips.begin(), bank.clips.end(),
                           [&](const SFXClip& c) { return c.type == type; });
    EXPECT_TRUE(it != bank.clips.end() && it->clip) << ToString(type);
  }
  ASSERT_EQ(bank.unfoldClips.size(), 13u);
  for (int level = 0; level <= 12; ++level)
    EXPECT_EQ(bank.unfoldClips[static_cast<size_t>(level)].level, level);
  EXPECT_TRUE(bank.harpClip);
  EXPECT_GE(bank.embelishClips.size(), 2u);
  EXPECT_GE(bank.music.size(), 3u);
}

TEST(SoundContent, EveryClipStartsAndEndsInSilenceWithoutClicksOrClipping) {
  for (const AudioClipRef& c : testing::AllClips(ShippedBank())) {
    ASSERT_TRUE(c);
    ASSERT_FALSE(c->samples.empty()) << c->name;
    EXPECT_EQ(c->samples.front(), 0.0f) << c->name;
    EXPECT_LT(std::fabs(c->samples.back()), 1e-4f) << c->name;
    LevelReport r = MeasureLevels(c->samples.ToFloats());
    // Room left for several sounds at once before the mixer's soft clip bends them.
    EXPECT_LT(r.peakDb, -3) << c->name;
    EXPECT_GT(r.peakDb, -30) << c->name << " is too quiet to hear over the music";
    EXPECT_EQ(CountClicks(c->samples.ToFloats(), c->frequency), 0u) << c->name;
  }
}

TEST(SoundContent, EachMusicGroupRendersCleanlyAtABackgroundLevel) {
  const SoundBank& bank = ShippedBank();
  for (size_t g = 0; g < bank.music.size(); ++g) {
    // Renders 12 s of each group. The first 6 s are dropped below, so the levels describe the last
    // 6 s of the left channel: at 48000 Hz, samples 288000 onwards.
    RenderedSound r = RenderMusic(bank, static_cast<int>(g), 12);
    std::vector<float> left = StereoChannel(r.stereo, 0);
    // From the end of the fade-in on.
    auto steady = std::span(left).subspan(static_cast<size_t>(6 * r.sampleRate));
    LevelReport l = MeasureLevels(steady);
    EXPECT_EQ(l.clipped, 0u) << bank.music[g].name;
    EXPECT_EQ(l.overKnee, 0u) << bank.music[g].name;
    EXPECT_EQ(CountClicks(steady, r.sampleRate, false), 0u) << bank.music[g].name;
    EXPECT_GT(l.rmsDb, -36) << bank.music[g].name;
    EXPECT_LT(l.rmsDb, -18) << bank.music[g].name << " would cover the effects";
  }
}

struct BadContent : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("brevant-sounds-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* f : {"instruments.json", "effects.json", "music.json"})
      std::filesystem::copy_file(std::filesystem::path(BREVANT_CONTENT_DIR) / "sounds" / f,
                                 dir / f);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Replaces the first `from` in `file` by `to`.
  void Edit(const char* file, const std::string& from, const std::string& to) {
    std::ifstream in(dir / file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(dir / file) << text;
  }
};

TEST_F(BadContent, AMalformedRecipeIsRefusedNamingTheFileAndTheFault) {
  struct Case {
    const char* file;
    std::string from, to;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"effects.json", "\"tick A5 0 -15\"", "\"tick H5 0 -15\"",
            "effects.json: bad pitch 'H5'"},
           {"effects.json", "\"tick A5 0 -15\"", "\"kazoo A5 0 -15\"",
            "no instrument named 'kazoo'"},
           {"effects.json", "\"tick A5 0 -15\"", "\"tick A5 soon -15\"", "bad number 'soon'"},
           {"effects.json", "\"PULSE\"", "\"PULSAR\"", "no sound effect named PULSAR"},
           {"music.json", "\"every\": 0.9", "\"every\": 0", "'every' must be above 0.05 s"},
           {"instruments.json", "\"partials\": [[1, 1.0, 0.7]", "\"partials\": [[1, 1.0]",
            "sparkle: a partial is"},
           // Values out of range: each would divide by zero or ask for samples without end.
           {"effects.json", "\"length\": 0.25", "\"length\": 1e9",
            "'length' must be from 0 to 60, not 1e+09"},
           {"instruments.json", "\"attack\": 0.001,\n    \"partials\": [[1, 1.0, 0.7]",
            "\"attack\": 0,\n    \"partials\": [[1, 1.0, 0.7]", "sparkle: 'attack' must be from"},
           {"instruments.json", "\"attack\": 0.001,\n    \"partials\": [[1, 1.0, 0.7]",
            "\"attack\": -2,\n    \"partials\": [[1, 1.0, 0.7]", "sparkle: 'attack' must be from"},
           {"instruments.json", "\"partials\": [[1, 1.0, 0.7]", "\"partials\": [[1, 1.0, 0]",
            "sparkle: a partial's decay must be from"},
           {"effects.json", "\"tick A5 0 -15\"", "\"tick A5 1e12 -15\"", "a note's start in"},
       }) {
    SetUp();  // fresh copies of the shipped files
    Edit(c.file, c.from, c.to);
    std::string error;
    EXPECT_FALSE(LoadSoundBank(dir, error)) << c.expected;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(LoadSoundBank(dir / "nowhere", error));
  EXPECT_NE(error.find((dir / "nowhere" / "instruments.json").string() + ": no such file"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace brevant
