// The music: a list of groups, one playing at a time; every new hole moves on to the next group.
// It makes the sources the semitone players start, lets them go when they end, and keeps the
// music mixer's level at the player's music volume.
#pragma once

#include <random>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace brevant {

class GroupTransitionPlayer;
struct SaveData;

class MusicManager : public ComponentOf<MusicManager> {
 public:
  static MusicManager* inst;
  static constexpr float DEFAULT_PITCH = 1.0f;

  std::vector<GroupTransitionPlayer*> _transitions;
  int currentTheme = 0;
  std::vector<AudioSourceRef> _sources;
  MixerGroupId _groupMusic = kMasterGroup, _groupSFX = kMasterGroup;
  // The music volume; without a record, music plays at full volume.
  const SaveData* saveData = nullptr;
  std::mt19937 random{std::random_device{}()};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Moves on to the next group, back to the first past the last. Safe at any time: before the
  // music has started it only chooses the group to start with; with no groups it does nothing.
  void SwitchTheme();
  // A new source for one copy of a clip: pitch 1, the music volume, the music group.
  AudioSource* GetSource();
  // The mixer parameters, in decibels; -40 and below mutes.
  void SetMusicVolume(float vol);
  void SetSFXVolume(float vol);
  // Sets "volMusic" from the record's music volume (MusicVolumeDecibels). Runs at start and
  // whenever the volume changes.
  void ApplyMusicVolume();

 private:
  float MusicVolume() const;
  bool started_ = false;
  float appliedMusicVol_ = -1;  // the volume the mixer was last set for
};

}  // namespace brevant
