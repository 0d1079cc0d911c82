// The game in the background (minimised, another window in front): its sound holds still and no
// play time counts, and both go on where they were when it comes back.
#include <gtest/gtest.h>

#include "flow_game.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/offline_audio_device.h"

namespace brevant {
namespace {

using test::FlowGame;

TEST(Background, SoundAndPlayTimeStandStillUntilTheGameComesBack) {
  test::Folder data, cloud;
  FlowGame game(data.path(), cloud.path());
  ASSERT_TRUE(game.StartPlaying());
  auto device = std::make_unique<OfflineAudioDevice>();
  OfflineAudioDevice* sound = device.get();
  game.scene().audio().UseDevice(std::move(device));

  auto measure = [&](float seconds) {
    const double played = game.lm().saveData->secondsPlayed;
    const size_t frames = sound->frameCount();
    game.Seconds(seconds);
    return std::pair{game.lm().saveData->secondsPlayed - played, sound->frameCount() - frames};
  };
  auto [playedInFront, soundInFront] = measure(2);
  EXPECT_NEAR(playedInFront, 2.0, 0.05);
  EXPECT_NEAR(static_cast<double>(soundInFront), 2.0 * 48000, 48000 * 0.05);

  game.scene().SetPaused(true);
  EXPECT_TRUE(game.scene().audio().paused());
  auto [playedBehind, soundBehind] = measure(3);
  EXPECT_EQ(playedBehind, 0.0);
  EXPECT_EQ(soundBehind, 0u);

  game.scene().SetPaused(false);
  auto [playedAgain, soundAgain] = measure(1);
  EXPECT_NEAR(playedAgain, 1.0, 0.05);
  EXPECT_NEAR(static_cast<double>(soundAgain), 48000, 48000 * 0.05);
}

}  // namespace
}  // namespace brevant
