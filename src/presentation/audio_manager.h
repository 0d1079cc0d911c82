// A general pool of throwaway sources for components that need one: each is made on request and
// let go once it is no longer playing at the end of a frame, so the caller plays it at once.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace brevant {

class AudioManager : public ComponentOf<AudioManager> {
 public:
  static AudioManager* inst;
  static constexpr float DEFAULT_PITCH = 1.0f;

  MixerGroupId _group = kMasterGroup;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  AudioSource* GetSource();
  const std::vector<AudioSourceRef>& Sources() const { return _sources; }

 private:
  std::vector<AudioSourceRef> _sources;
};

}  // namespace brevant
