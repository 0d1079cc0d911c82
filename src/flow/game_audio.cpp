// Wiring the game's sound into the play scene.
#include "flow/game_audio.h"

#include <optional>

#include "persistence/gm.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/audio_scene.h"
#include "presentation/music_manager.h"
#include "presentation/sound_bank.h"

namespace brevant {
namespace {

// M silences every sound and brings it back (the game's own mute setting is left alone).
class MuteKey : public ComponentOf<MuteKey> {
 public:
  void Update() override {
    if (GameInput().GetKeyDown(KeyCode::M)) scene().audio().SetMuted(!scene().audio().muted());
  }
};

}  // namespace

bool AddGameAudio(Scene& scene, GM& gm, const std::filesystem::path& contentDir,
                  std::string& error) {
  std::optional<SoundBank> bank =
      LoadSoundBank(contentDir / "sounds", error, 48000, SoundSynthesis::Later);
  if (!bank) {
    error = "cannot read the sound content: " + error;
    return false;
  }
  BuildAudioScene(scene, &*bank, &gm.saveData);
  // The record's music volume reaches the mixer at load (the music manager applies it again
  // whenever it changes).
  gm.hooks.setMusicVolume = [](float decibels) {
    if (MusicManager::inst) MusicManager::inst->SetMusicVolume(decibels);
  };
  scene.CreateObject("MuteKey")->AddComponent<MuteKey>();
  return true;
}

}  // namespace brevant
