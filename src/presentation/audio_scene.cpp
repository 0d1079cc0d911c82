// Building the sound parts of a scene from the sound bank.
#include "presentation/audio_scene.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/audio_manager.h"
#include "presentation/background_synthesis.h"
#include "presentation/group_transition_player.h"
#include "presentation/music_manager.h"
#include "presentation/semitone_variation_player.h"
#include "presentation/sm.h"
#include "presentation/sound_bank.h"

namespace brevant {

AudioSceneParts BuildAudioScene(Scene& scene, const SoundBank* bank, const SaveData* save) {
  AudioSystem& audio = scene.audio();
  MixerGroupId music = audio.AddGroup("Music", kMasterGroup, "volMusic");
  MixerGroupId sfx = audio.AddGroup("SFX", kMasterGroup, "volSFX");
  MixerGroupId unfold = audio.AddGroup("Unfold", sfx);
  MixerGroupId embellish = audio.AddGroup("Embellish", sfx);

  AudioSceneParts parts;
  if (bank && !bank->unmade.empty())
    scene.CreateObject("BackgroundSynthesis")
        ->AddComponent<BackgroundSynthesis>()
        ->Begin(bank->unmade);
  GameObject* smObject = scene.CreateObject("SM");
  smObject->SetActive(false);  // wakes once its groups and clips are in place
  SM& sm = *smObject->AddComponent<SM>();
  sm.sfxGroup = sfx;
  sm.unfoldGroup = unfold;
  sm.embelishGroup = embellish;
  sm.saveData = save;
  if (bank) {
    sm.clips = bank->clips;
    sm.unfoldClips = bank->unfoldClips;
    sm.embelishClips = bank->embelishClips;
    sm.harpClip = bank->harpClip;
  }
  smObject->SetActive(true);
  parts.sm = &sm;

  GameObject* poolObject = scene.CreateObject("AudioManager");
  parts.pool = poolObject->AddComponent<AudioManager>();
  parts.pool->_group = sfx;

  GameObject* musicObject = scene.CreateObject("MusicManager");
  MusicManager& manager = *musicObject->AddComponent<MusicManager>();
  manager._groupMusic = music;
  manager._groupSFX = sfx;
  manager.saveData = save;
  parts.music = &manager;
  if (!bank) return parts;
  for (const MusicGroupContent& g : bank->music) {
    GameObject* groupObject = scene.CreateObject(g.name, &musicObject->transform());
    auto* group = groupObject->AddComponent<GroupTransitionPlayer>();
    group->_onTransitionStopNewSemitones = g.onTransitionStopNewSemitones;
    group->_fadeOutTime = g.fadeOutTime;
    group->_fadeInAfter = g.fadeInAfter;
    group->_fadeInTime = g.fadeInTime;
    for (const MusicPlayerContent& p : g.players) {
      auto* player = groupObject->AddComponent<SemitoneVariationPlayer>();
      player->_manager = &manager;
      player->_clip = p.clip;
      player->_timeBetweenPlays = p.timeBetweenPlays;
      player->_semitomes = p.semitones;
      player->_pan = p.pan;
      group->_semitonePlayers.push_back(player);
    }
    manager._transitions.push_back(group);
  }
  return parts;
}

}  // namespace brevant
