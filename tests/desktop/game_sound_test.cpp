// The real game binary with sound on: SDL's disk driver stands in for a sound card and writes
// what the game plays to a file, which is read back and measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

struct DiskSound {
  size_t frames = 0;
  float peak = 0;
  double rmsDb = -200;
  bool finite = true;
};

// The disk driver's file: 48 kHz stereo 32-bit floats, as the game opens the device.
DiskSound ReadDiskSound(const std::filesystem::path& file) {
  std::string bytes = testing::ReadWhole(file.string());
  DiskSound d;
  size_t n = bytes.size() / sizeof(float);
  d.frames = n / 2;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    float x;
    std::memcpy(&x, bytes.data() + i * sizeof(float), sizeof(float));
    if (!std::isfinite(x)) d.finite = false;
    d.peak = std::max(d.peak, std::fabs(x));
    sum += static_cast<double>(x) * static_cast<double>(x);
  }
  if (n > 0 && sum > 0) d.rmsDb = 10 * std::log10(sum / static_cast<double>(n));
  return d;
}

class GameSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-sound");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Drops the first shape and rolls it once on hole 2 of a fresh data folder, then plays on for
  // four seconds of game time (never more than the wall clock's): a frame count alone lasts
  // under three seconds on a fast machine.
  testing::ProcessResult PlayScriptedHole(std::vector<std::string> extra) {
    std::string script = (dir / "script.txt").string();
    std::ofstream(script) << "wait-idle\ndrag-slot 0 0 0 40\nwait-idle\nswipe forward 180 "
                             "20\nwait-idle\nwait-seconds 1\n"
                             "wait-seconds 4\nquit\n";
    std::vector<std::string> argv = {BREVANT_GAME_PATH,
                                     "--hole",
                                     "2",
                                     "--frames",
                                     "30000",
                                     "--script",
                                     script,
                                     "--data-dir",
                                     (dir / "data").string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    sound = dir / "sound.raw";
    soundEnv = "SDL_DISKAUDIOFILE=" + sound.string();
    return RunProcess(testing::UnderXvfb(argv), "",
                      {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk", soundEnv});
  }

  std::filesystem::path dir, sound;
  std::string soundEnv;
};

TEST_F(GameSoundTest, AScriptedHoleIsHeardThroughTheDeviceAndTheGameExitsCleanly) {
  auto r = PlayScriptedHole({});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("Audio -"), std::string::npos) << r.err;
  DiskSound d = ReadDiskSound(sound);
  // The device ran for the whole game (over four seconds), in real time.
  EXPECT_GT(d.frames, 48000u * 3) << d.frames;
  EXPECT_TRUE(d.finite);
  // Music and effects were heard, and the mix never reached full scale.
  EXPECT_GT(d.rmsDb, -45) << d.rmsDb;
  EXPECT_GT(d.peak, 0.05f);
  EXPECT_LT(d.peak, 1.0f);
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "SaveGame.Data"));
}

TEST_F(GameSoundTest, MuteStartsSilentWithTheDeviceStillRunning) {
  auto r = PlayScriptedHole({"--mute"});
  ASSERT_EQ(r.status, 0) << r.err;
  DiskSound d = ReadDiskSound(sound);
  EXPECT_GT(d.frames, 48000u * 3);
  EXPECT_EQ(d.peak, 0.0f);
}

TEST_F(GameSoundTest, WithoutASoundDeviceItSaysSoInOneLineAndPlaysOnSilent) {
  std::string script = (dir / "script.txt").string();
  std::ofstream(script) << "wait-idle\ndrag-slot 0 0 0 40\nwait-idle\n";
  auto r =
      RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "2", "--frames", "600",
                                     "--script", script, "--data-dir", (dir / "data").string()}),
                 "", {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=no-such-driver"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The line is for the log file, not for the player's terminal.
  std::string log = testing::ReadWhole((dir / "data" / "brevant.log").string());
  size_t at = log.find("Audio - no sound device");
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find("Audio -", at + 1), std::string::npos) << "one line: " << log;
  EXPECT_EQ(r.err.find("Audio -"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "SaveGame.Data")) << "the game played on";
}

}  // namespace
}  // namespace brevant
