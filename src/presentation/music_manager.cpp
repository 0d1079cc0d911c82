// The music manager: groups, copies' sources, cleaning and the music level.
#include "presentation/music_manager.h"

#include <algorithm>

#include "persistence/music_volume.h"
#include "persistence/save_data.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/group_transition_player.h"

namespace brevant {

// Steps through a list of music groups, hands out an audio source for each copy of a clip, and
// keeps the mixer level in line with the saved volume. SwitchTheme may move currentTheme before
// Start runs, and Start then plays whichever group it names. From then on Update drops finished
// sources and notices volume changes by comparison.
MusicManager* MusicManager::inst = nullptr;

void MusicManager::Awake() { inst = this; }

void MusicManager::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void MusicManager::Start() {
  started_ = true;
  ApplyMusicVolume();
  if (!_transitions.empty() && _transitions[static_cast<size_t>(currentTheme)])
    _transitions[static_cast<size_t>(currentTheme)]->TransitionToGroup();
}

void MusicManager::SwitchTheme() {
  if (_transitions.empty()) return;
  currentTheme = currentTheme + 1 >= static_cast<int>(_transitions.size()) ? 0 : currentTheme + 1;
  if (!started_) return;  // Start plays the group chosen by then
  if (GroupTransitionPlayer* g = _transitions[static_cast<size_t>(currentTheme)])
    g->TransitionToGroup();
}

void MusicManager::Update() {
  // Copies that have finished leave; walking from the end keeps the indices of the rest.
  for (size_t i = _sources.size(); i-- > 0;) {
    AudioSource* s = _sources[i].get();
    // A source that is not yet playing counts as finished, so whoever calls GetSource must start
    // it before the next Update, as the semitone player's loop does at once.
    if (s && s->isPlaying()) continue;
    if (s) Destroy(s);
    _sources.erase(_sources.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (MusicVolume() != appliedMusicVol_) ApplyMusicVolume();
}

float MusicManager::MusicVolume() const { return saveData ? saveData->musicVol : 1.0f; }

AudioSource* MusicManager::GetSource() {
  auto* s = gameObject().AddComponent<AudioSource>();
  s->SetPitch(DEFAULT_PITCH);
  s->SetVolume(MusicVolume());
  s->SetOutputGroup(_groupMusic);
  _sources.push_back(s->Ref());
  return s;
}

void MusicManager::SetMusicVolume(float vol) {
  scene().audio().SetFloat("volMusic", vol > -40 ? vol : -100);
}

void MusicManager::SetSFXVolume(float vol) {
  scene().audio().SetFloat("volSFX", vol > -40 ? vol : -100);
}

void MusicManager::ApplyMusicVolume() {
  appliedMusicVol_ = MusicVolume();
  SetMusicVolume(MusicVolumeDecibels(appliedMusicVol_));
}

}  // namespace brevant
