// The music cross-fade between groups.
#include "presentation/group_transition_player.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "presentation/semitone_handler.h"
#include "presentation/semitone_variation_player.h"

namespace brevant {

void GroupTransitionPlayer::TransitionToGroup() {
  auto inGroup = [this](SemitoneVariationPlayer* p) {
    return std::find(_semitonePlayers.begin(), _semitonePlayers.end(), p) != _semitonePlayers.end();
  };
  using Fade = SemitoneVariationPlayer::Fade;
  std::vector<Claimed> toStop, toStart;
  // Players of other groups that play, or that an earlier transition is about to start, fade
  // out; ones an earlier transition is fading out already go on doing so.
  for (SemitoneVariationPlayer* p : SemitoneHandler::Instance().AllPlayers()) {
    bool active = p->IsPlaying || p->fade() == Fade::In;
    if (&p->scene() == &scene() && !inGroup(p) && active && p->fade() != Fade::Out)
      toStop.push_back({p, p->ClaimFade(Fade::Out)});
  }
  // A player of this group still fading out from an earlier transition is taken back; one that
  // plays on is left alone.
  for (SemitoneVariationPlayer* p : _semitonePlayers)
    if (p && (!p->IsPlaying || p->fade() == Fade::Out) && p->fade() != Fade::In)
      toStart.push_back({p, p->ClaimFade(Fade::In)});
  if (!toStop.empty()) StartRoutine(FadeOut(std::move(toStop)));
  if (!toStart.empty()) StartRoutine(FadeIn(std::move(toStart)));
}

Routine GroupTransitionPlayer::FadeOut(std::vector<Claimed> players) {
  auto owned = [](const Claimed& c) { return c.player->OwnsFade(c.claim); };
  if (_onTransitionStopNewSemitones)
    for (const Claimed& c : players) c.player->IsPlaying = false;
  float elapsed = 0;
  while (elapsed < _fadeOutTime) {
    co_await WaitForFixedUpdate();
    elapsed += scene().time().fixedDeltaTime;
    float volume = 1 - std::clamp(elapsed / _fadeOutTime, 0.0f, 1.0f);
    for (const Claimed& c : players)
      if (owned(c)) c.player->SetVolume(volume);
  }
  for (const Claimed& c : players) {
    if (!owned(c)) continue;
    c.player->SetVolume(0);
    c.player->IsPlaying = false;
    c.player->Stop();
    c.player->ReleaseFade(c.claim);
  }
}

Routine GroupTransitionPlayer::FadeIn(std::vector<Claimed> players) {
  auto owned = [](const Claimed& c) { return c.player->OwnsFade(c.claim); };
  co_await Wait(_fadeInAfter);
  // The first copies start with the fade, from silence, rather than at full volume for a step.
  for (const Claimed& c : players)
    if (owned(c)) {
      c.player->LoopClip();
      c.player->SetVolume(0);
    }
  float elapsed = 0;
  while (elapsed < _fadeInTime) {
    co_await WaitForFixedUpdate();
    elapsed += scene().time().fixedDeltaTime;
    float volume = std::clamp(elapsed / _fadeInTime, 0.0f, 1.0f);
    for (const Claimed& c : players)
      if (owned(c)) c.player->SetVolume(volume);
  }
  for (const Claimed& c : players)
    if (owned(c)) {
      c.player->SetVolume(1);
      c.player->ReleaseFade(c.claim);
    }
}

}  // namespace brevant
