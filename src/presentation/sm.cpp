// The sound manager: effect, unfold and harp playback over its source pools.
#include "presentation/sm.h"

#include <algorithm>

#include "persistence/save_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"

namespace brevant {

// Turns requests for sounds into playback on pooled audio sources. Each play call first records
// the request, then gives up if sound is muted or no clip is found, and otherwise takes a source,
// sets it up and starts it. Effects, flourishes and the harp share a general pool that grows on
// demand, while unfold notes use three sources of their own. Stopping and restoring sound touches
// the general pool only.
SM* SM::inst = nullptr;

void SM::Awake() {
  inst = this;
  for (int i = 0; i < 4; ++i) sources.push_back(NewSource()->Ref());
  for (AudioSourceRef& s : sourcesUnfold) s = NewSource()->Ref();
}

void SM::OnDestroy() {
  // Another instance may have taken over the pointer since, so only its current owner clears it.
  if (inst == this) inst = nullptr;
}

AudioSource* SM::NewSource() {
  auto* s = gameObject().AddComponent<AudioSource>();
  s->SetOutputGroup(sfxGroup);
  return s;
}

const SaveData* SM::Save() const {
  if (saveData) return saveData;
  return Board::inst ? Board::inst->saveData : nullptr;
}

bool SM::Muted() const {
  const SaveData* s = Save();
  return s && s->opt_muteAudio;
}

float SM::EffectVolume() const {
  const SaveData* s = Save();
  return s ? s->sfxVol : 1.0f;
}

int SM::CountPlayed(SFXType t) const {
  return static_cast<int>(std::count(playedEffects.begin(), playedEffects.end(), t));
}

const SFXClip* SM::GetClip(SFXType t) const {
  for (const SFXClip& c : clips)
    if (c.type == t) return &c;
  return nullptr;
}

AudioClipRef SM::GetUnfoldClip(int level) const {
  for (const UnfoldClip& c : unfoldClips)
    if (c.level == level) return c.clip;
  return nullptr;
}

float SM::GetUnfoldPitch(int level) const {
  for (const UnfoldClip& c : unfoldClips)
    if (c.level == level) return c.pitch;
  return 1.0f;
}

AudioSource* SM::GetAudioSource() {
  // Empty slots are passed over, and a new source joins the pool only when no existing one is
  // idle.
  for (const AudioSourceRef& s : sources)
    if (s && !s->isPlaying()) return s.get();
  AudioSource* added = NewSource();
  sources.push_back(added->Ref());
  return added;
}

AudioSource* SM::GetAudioSource_Unfold() {
  float now = static_cast<float>(scene().time().time);
  for (size_t i = 0; i < sourcesUnfold.size(); ++i) {
    if (!sourcesUnfold[i]) sourcesUnfold[i] = NewSource()->Ref();
    if (!sourcesUnfold[i]->isPlaying()) {
      sourcesUnfoldTime[i] = now;
      return sourcesUnfold[i].get();
    }
  }
  // All three ring: the one taken last is restarted, so the older notes keep sounding.
  size_t latest =
      static_cast<size_t>(std::max_element(sourcesUnfoldTime.begin(), sourcesUnfoldTime.end()) -
                          sourcesUnfoldTime.begin());
  sourcesUnfoldTime[latest] = now;
  return sourcesUnfold[latest].get();
}

void SM::PlayOnce(AudioSource& source, const AudioClipRef& clip, MixerGroupId group, float volume,
                  float pitch) {
  source.SetOutputGroup(group);
  source.SetVolume(volume);
  source.SetClip(clip);
  source.SetLoop(false);
  source.SetPitch(pitch);
  source.Play();
}

void SM::PlaySFX(SFXType t, bool resetPitch) {
  // Recorded ahead of the mute and clip checks, so CountPlayed counts requests rather than sounds
  // heard.
  playedEffects.push_back(t);
  if (Muted()) return;
  const SFXClip* entry = GetClip(t);
  if (!entry || !entry->clip) return;
  AudioSource* source = GetAudioSource();
  source->SetOutputGroup(sfxGroup);
  source->SetVolume(EffectVolume());
  source->SetClip(entry->clip);
  source->SetLoop(entry->loops);
  // In other cases the source keeps the pitch its last use left on it, since pool sources are
  // shared.
  if (t == SFXType::PIECE_PLACED_LETGO || resetPitch) source->SetPitch(1);
  source->Play();
}

void SM::StopFX(SFXType t) {
  const SFXClip* entry = GetClip(t);
  if (!entry) return;
  for (const AudioSourceRef& s : sources)
    if (s && s->isPlaying() && s->clip() == entry->clip) {
      s->Stop();
      s->SetLoop(false);
    }
}

int SM::CurrentUnfoldLevel() const {
  return Board::inst ? std::clamp(Board::inst->numberUnfoldsThisLevel, 0, 12) : 0;
}

void SM::PlayUnfoldNote(int level, float volumeFactor) {
  playedUnfolds.push_back({level, volumeFactor});
  if (Muted()) return;
  AudioClipRef clip = GetUnfoldClip(level);
  if (!clip) return;
  AudioSource* source = GetAudioSource_Unfold();
  PlayOnce(*source, clip, unfoldGroup, EffectVolume() * volumeFactor, GetUnfoldPitch(level));
}

void SM::PlayUfold(int /*level*/) { PlayUnfoldNote(CurrentUnfoldLevel(), 1.0f); }
void SM::PlayUfold_UndoSoft() { PlayUnfoldNote(CurrentUnfoldLevel(), 0.3f); }
void SM::PlayIntro(int level) { PlayUnfoldNote(level, 1.0f); }
// The level asked for is the last index of the unfold clips; with no clips that is -1, which finds
// nothing and stays silent.
void SM::PlayTutorial() { PlayUnfoldNote(static_cast<int>(unfoldClips.size()) - 1, 0.5f); }

void SM::PlayEmbelishment() {
  ++playedEmbellishments;
  // With no flourish to choose from there is nothing to play (and nothing to index).
  if (embelishClips.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, embelishClips.size() - 1);
  // Drawn before the mute check, so muting does not shift the sequence of later draws.
  size_t i = pick(random);
  if (Muted() || !embelishClips[i]) return;
  PlayOnce(*GetAudioSource(), embelishClips[i], sfxGroup, EffectVolume());
}

void SM::PlayHarp(float samples) {
  playedHarps.push_back(samples);
  if (Muted() || !harpClip) return;
  AudioSource* source = GetAudioSource();
  // For a 4 s clip, `samples` of 0.25 gives (1 - 0.25) * 4 = 3 s.
  source->SetTime((1.0f - samples) * harpClip->length());
  PlayOnce(*source, harpClip, embelishGroup, EffectVolume());
}

void SM::StopAllSound(bool hardStop) {
  for (const AudioSourceRef& s : sources) {
    if (!s || !s->isPlaying()) continue;
    if (hardStop) {
      s->Stop();
    } else {
      // The source goes on playing silently, so StartAllSound can bring it back mid-clip; after a
      // hard stop there is nothing left to bring back.
      s->SetVolume(0);
    }
  }
}

void SM::StartAllSound() {
  // Back to the player's effect volume, not past it.
  for (const AudioSourceRef& s : sources)
    if (s && s->isPlaying()) s->SetVolume(EffectVolume());
}

}  // namespace brevant
