// The sound manager: plays every sound effect, the rising unfold notes, the harp run and the win
// flourishes through its own pools of audio sources. It also keeps a record of what the game
// asked it to play, which the rules' tests read.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "presentation/sfx_clip.h"

namespace brevant {

struct SaveData;

class SM : public ComponentOf<SM> {
 public:
  static SM* inst;

  MixerGroupId sfxGroup = kMasterGroup, unfoldGroup = kMasterGroup, embelishGroup = kMasterGroup;
  std::vector<AudioSourceRef> sources;  // the general pool; it only grows
  std::array<AudioSourceRef, 3> sourcesUnfold;
  std::array<float, 3> sourcesUnfoldTime{9999999, 9999999,
                                         9999999};  // game time each was last taken
  std::vector<SFXClip> clips;
  std::vector<UnfoldClip> unfoldClips;
  std::vector<AudioClipRef> embelishClips;
  AudioClipRef harpClip;
  // The mute flag and effect volume; without a record the board's is used, and without
  // either, sound plays unmuted at full volume.
  const SaveData* saveData = nullptr;
  std::mt19937 random{std::random_device{}()};

  // What was asked for, muted or not.
  struct UnfoldNote {
    int level;
    float volume;  // factor of the effect volume
  };
  std::vector<SFXType> playedEffects;
  std::vector<UnfoldNote> playedUnfolds;
  std::vector<float> playedHarps;  // the `samples` of each PlayHarp
  int playedEmbellishments = 0;
  int CountPlayed(SFXType t) const;

  void Awake() override;
  void OnDestroy() override;

  void PlaySFX(SFXType t, bool resetPitch = false);
  void StopFX(SFXType t);
  // Plays the note of the board's current unfold level (the argument is not used).
  void PlayUfold(int level = 0);
  void PlayUfold_UndoSoft();
  void PlayIntro(int level);
  void PlayTutorial();
  void PlayEmbelishment();
  // The harp run from (1 - samples) of its length, so runs for fewer pieces end with the rest.
  void PlayHarp(float samples);
  void StopAllSound(bool hardStop);
  void StartAllSound();

  const SFXClip* GetClip(SFXType t) const;
  AudioClipRef GetUnfoldClip(int level) const;
  float GetUnfoldPitch(int level) const;
  AudioSource* GetAudioSource();
  AudioSource* GetAudioSource_Unfold();

 private:
  const SaveData* Save() const;
  bool Muted() const;
  float EffectVolume() const;
  AudioSource* NewSource();
  int CurrentUnfoldLevel() const;
  void PlayUnfoldNote(int level, float volumeFactor);
  void PlayOnce(AudioSource& source, const AudioClipRef& clip, MixerGroupId group, float volume,
                float pitch = 1);
};

}  // namespace brevant
