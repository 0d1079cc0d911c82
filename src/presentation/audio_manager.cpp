// The throwaway source pool.
#include "presentation/audio_manager.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {

// Adds AudioSource components to its own object on request and sweeps them in Update. A source
// that is not playing at the sweep is destroyed and dropped, so a caller must start it before the
// next Update.
AudioManager* AudioManager::inst = nullptr;

void AudioManager::Awake() { inst = this; }

void AudioManager::OnDestroy() {
  // A later manager's Awake may have replaced `inst`; that pointer must survive this one's end.
  if (inst == this) inst = nullptr;
}

void AudioManager::Update() {
  _sources.erase(std::remove_if(_sources.begin(), _sources.end(),
                                [](const AudioSourceRef& s) {
                                  if (s && s->isPlaying()) return false;
                                  if (s) Destroy(s.get());
                                  return true;
                                }),
                 _sources.end());
}

AudioSource* AudioManager::GetSource() {
  auto* s = gameObject().AddComponent<AudioSource>();
  s->SetPitch(DEFAULT_PITCH);
  s->SetVolume(1);
  s->SetOutputGroup(_group);
  _sources.push_back(s->Ref());
  return s;
}

}  // namespace brevant
