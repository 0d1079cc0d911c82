// A scene with the game's sound parts rendering into memory, and the shipped sound bank (read
// once per test binary), for the sound tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/save_data.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/offline_audio_device.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/audio_scene.h"
#include "presentation/music_manager.h"
#include "presentation/sm.h"
#include "presentation/sound_bank.h"

namespace brevant::testing {

inline const SoundBank& ShippedBank() {
  static const SoundBank bank = [] {
    std::string error;
    auto b = LoadSoundBank(BREVANT_CONTENT_DIR "/sounds", error);
    EXPECT_TRUE(b) << error;
    return b ? std::move(*b) : SoundBank{};
  }();
  return bank;
}

// Every clip of a bank: the effects, the unfold notes, the harp, the flourishes, the music.
inline std::vector<AudioClipRef> AllClips(const SoundBank& bank) {
  std::vector<AudioClipRef> all;
  for (const SFXClip& c : bank.clips) all.push_back(c.clip);
  for (const UnfoldClip& c : bank.unfoldClips) all.push_back(c.clip);
  all.push_back(bank.harpClip);
  all.insert(all.end(), bank.embelishClips.begin(), bank.embelishClips.end());
  for (const MusicGroupContent& g : bank.music)
    for (const MusicPlayerContent& p : g.players) all.push_back(p.clip);
  return all;
}

struct AudioWorld {
  Scene scene;
  OfflineAudioDevice* device = nullptr;
  HeadlessDriver driver{scene};
  SaveData save;
  AudioSceneParts parts;

  // With `bank` null the parts are built empty, for tests that give them their own clips.
  explicit AudioWorld(const SoundBank* bank, bool withMusic = false) {
    auto d = std::make_unique<OfflineAudioDevice>(48000);
    device = d.get();
    scene.audio().UseDevice(std::move(d));
    parts = BuildAudioScene(scene, bank, &save);
    if (!withMusic) scene.Find("MusicManager")->SetActive(false);
  }
  SM& sm() { return *parts.sm; }
  MusicManager& music() { return *parts.music; }
  // The left channel rendered since the last Clear.
  std::vector<float> Left() const { return device->Left(); }
};

}  // namespace brevant::testing
