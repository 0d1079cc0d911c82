// The semitone player's loop, copies and fades.
#include "presentation/semitone_variation_player.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "presentation/music_manager.h"
#include "presentation/semitone_handler.h"

namespace brevant {

void SemitoneVariationPlayer::Start() { SemitoneHandler::Instance().RegisterPlayer(this); }

void SemitoneVariationPlayer::OnDestroy() { SemitoneHandler::Instance().UnregisterPlayer(this); }

void SemitoneVariationPlayer::DropDestroyed() {
  _sources.erase(
      std::remove_if(_sources.begin(), _sources.end(), [](const AudioSourceRef& s) { return !s; }),
      _sources.end());
}

void SemitoneVariationPlayer::LoopClip() {
  IsPlaying = true;
  SetVolume(1);
  // One loop at a time: a player started again while its last loop waits would double up.
  if (loop_) StopRoutine(loop_);
  loop_ = StartRoutine(Loop());
}

void SemitoneVariationPlayer::Stop() {
  DropDestroyed();
  for (const AudioSourceRef& s : _sources) s->Stop();
}

void SemitoneVariationPlayer::SetVolume(float volume) {
  DropDestroyed();
  for (const AudioSourceRef& s : _sources) s->SetVolume(volume);
}

int SemitoneVariationPlayer::ClaimFade(Fade fade) {
  fade_ = fade;
  return ++fadeClaim_;
}

void SemitoneVariationPlayer::ReleaseFade(int claim) {
  if (claim == fadeClaim_) fade_ = Fade::None;
}

Routine SemitoneVariationPlayer::Loop() {
  while (IsPlaying) {
    DropDestroyed();
    // A clip still being synthesised is left for a later turn: the music may begin a moment
    // late, but the frame never waits for it.
    if (_manager && _clip && _clip->ready() && !_semitomes.empty()) {
      std::uniform_int_distribution<size_t> pick(0, _semitomes.size() - 1);
      int s = _semitomes[pick(_manager->random)];
      if (AudioSource* source = _manager->GetSource()) {
        source->SetClip(_clip);
        source->SetPitch(std::pow(PITCH_SHIFT, static_cast<float>(s)));
        source->SetPan(_pan);
        source->Play();
        _sources.push_back(source->Ref());
      }
    }
    co_await Wait(_timeBetweenPlays);
  }
  loop_ = 0;
}

}  // namespace brevant
