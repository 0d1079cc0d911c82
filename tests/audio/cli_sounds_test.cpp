// brevant-cli sounds: the WAV files it writes open in Python's own reader with the right shape,
// one per clip and per music render, and its report gives the unfold series' pitches.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "presentation/sfx_type.h"
#include "support/run_process.h"

namespace brevant {
namespace {

using testing::RunCli;
using testing::RunProcess;

TEST(CliSounds, WritesEveryClipAndRenderAsWavFilesThatOtherProgramsRead) {
  std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("brevant-cli-sounds-" + std::to_string(::getpid()));
  auto r = RunCli({"sounds", "--out", out.string(), "--seconds", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (int t = 1; t < kSFXTypeCount; ++t)
    EXPECT_TRUE(std::filesystem::exists(out / "effects" /
                                        (std::string(ToString(static_cast<SFXType>(t))) + ".wav")))
        << ToString(static_cast<SFXType>(t));
  // Python's wave module: channels, sample width, rate and a length that matches the data.
  const char* check =
      "import sys, wave\n"
      "for name in sys.argv[1:]:\n"
      "    w = wave.open(name)\n"
      "    data = w.readframes(w.getnframes())\n"
      "    assert len(data) == w.getnframes() * w.getnchannels() * 2, name\n"
      "    print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes())\n";
  auto py =
      RunProcess({"/usr/bin/python3", "-c", check, (out / "effects" / "UNFOLD_WIN.wav").string(),
                  (out / "music" / "group_Morning.wav").string()});
  ASSERT_EQ(py.status, 0) << py.err;
  std::istringstream lines(py.out);
  int channels, width, rate, frames;
  lines >> channels >> width >> rate >> frames;
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(rate, 48000);
  EXPECT_GT(frames, 4800);
  lines >> channels >> width >> rate >> frames;
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(rate, 48000);
  EXPECT_NEAR(frames, 2 * 48000, 48000 / 60 + 1) << "two seconds of music";
  // The unfold series as rendered rises through C major pentatonic from middle C (MIDI 60).
  size_t at = r.out.find("pitch of each note:");
  ASSERT_NE(at, std::string::npos) << r.out;
  std::istringstream pitches(r.out.substr(at + 19));
  const int midi[13] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88};
  for (int m : midi) {
    double hz = 0;
    pitches >> hz;
    double expected = 440 * std::pow(2.0, (m - 69) / 12.0);
    EXPECT_NEAR(hz, expected, expected * 0.005) << "MIDI " << m;
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace brevant
