// One voice of the generative music: restarts its clip every few seconds, each copy transposed by
// a semitone count drawn from its list. Copies may overlap; a fade sets the volume of them all.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace brevant {

class MusicManager;

class SemitoneVariationPlayer : public ComponentOf<SemitoneVariationPlayer> {
 public:
  static constexpr float PITCH_SHIFT = 1.05946f;  // one equal-tempered semitone

  MusicManager* _manager = nullptr;
  AudioClipRef _clip;
  float _timeBetweenPlays = 1;
  std::vector<int> _semitomes{0};
  float _pan = 0;  // where its copies sit between the speakers
  std::vector<AudioSourceRef> _sources;
  bool IsPlaying = false;

  void Start() override;
  void OnDestroy() override;

  // Starts (or restarts) the loop: a first copy now, then one every _timeBetweenPlays.
  void LoopClip();
  // Stops every copy at once.
  void Stop();
  // Sets every live copy's volume, dropping the copies that have been destroyed.
  void SetVolume(float volume);

  // The fade that may change this player's volume: a newer transition takes a player over, and
  // an older fade then leaves it alone.
  enum class Fade { None, In, Out };
  int ClaimFade(Fade fade);
  bool OwnsFade(int claim) const { return claim == fadeClaim_; }
  void ReleaseFade(int claim);
  Fade fade() const { return fade_; }

 private:
  Routine Loop();
  void DropDestroyed();
  RoutineId loop_ = 0;
  int fadeClaim_ = 0;
  Fade fade_ = Fade::None;
};

}  // namespace brevant
