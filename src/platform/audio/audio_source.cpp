// Audio sources: their settings, their voices in the scene's mixer and their weak references.
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {

// Turns a component's settings into voices of its scene's mixer and keeps their ids, with 0 for no
// voice. One voice plays the source's own clip and a list holds the one-shots over it; setters
// store a value, then PushSettings passes it to both. References share a heap cell with the
// source's address, which is cleared on destruction, so a reference held longer reads null and not
// a dangling pointer.
AudioSource* AudioSourceRef::get() const {
  AudioSource* s = link_ ? *link_ : nullptr;
  return s && !s->destroyed() ? s : nullptr;
}

AudioSource::AudioSource() : link_(std::make_shared<AudioSource*>(this)) {}

// A copy takes the authored settings; it plays nothing and has references of its own.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip_(other.clip_),
      settings_(other.settings_),
      startTime_(other.startTime_),
      link_(std::make_shared<AudioSource*>(this)) {}

// The cell may outlive the source through its references; clearing it here also covers a source
// deleted without OnDestroy.
AudioSource::~AudioSource() { *link_ = nullptr; }

VoiceMixer* AudioSource::Voices() const { return &scene().audio().voices(); }

void AudioSource::PushSettings() {
  VoiceMixer* m = Voices();
  if (voice_) m->Change(voice_, settings_);
  for (const OneShot& o : oneShots_) {
    VoiceSettings s = settings_;
    // Worked out again from the stored scale: source volume 0.5 and scale 0.4 play at 0.2. Looping
    // stays off, so SetLoop cannot make a one-shot repeat.
    s.volume = settings_.volume * o.volumeScale;
    s.loop = false;
    m->Change(o.voice, s);
  }
}

void AudioSource::SetClip(AudioClipRef clip) {
  // Setting the same clip again leaves it playing. A different one stops only the main voice;
  // one-shots carry on.
  if (clip == clip_) return;
  if (voice_) {
    Voices()->Stop(voice_);
    voice_ = 0;
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  PushSettings();
}

void AudioSource::SetPitch(float pitch) {
  settings_.pitch = pitch;
  PushSettings();
}

void AudioSource::SetPan(float pan) {
  settings_.pan = std::clamp(pan, -1.0f, 1.0f);
  PushSettings();
}

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  PushSettings();
}

void AudioSource::SetOutputGroup(MixerGroupId group) {
  settings_.group = group;
  PushSettings();
}

void AudioSource::SetTime(float seconds) { startTime_ = std::max(0.0f, seconds); }

float AudioSource::time() const {
  if (voice_ && Voices()->IsPlaying(voice_)) return static_cast<float>(Voices()->Position(voice_));
  return startTime_;
}

void AudioSource::Play() {
  if (!gameObject().activeInHierarchy() || !enabled() || destroyed()) return;
  VoiceMixer* m = Voices();
  // The mixer fades a stopped voice out, so the old one can overlap the new start without a jump.
  if (voice_) m->Stop(voice_);
  // Gives 0 for a missing or empty clip or a start past its end, which leaves the source with no
  // main voice.
  voice_ = m->Start(clip_, startTime_, settings_);
  // The start position serves one Play; the next begins at the top unless SetTime is called again.
  startTime_ = 0;
}

void AudioSource::Stop() {
  VoiceMixer* m = Voices();
  if (voice_) m->Stop(voice_);
  voice_ = 0;
  for (const OneShot& o : oneShots_) m->Stop(o.voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!gameObject().activeInHierarchy() || !enabled() || destroyed()) return;
  VoiceMixer* m = Voices();
  // One-shots that have ended leave the list as new ones come.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [m](const OneShot& o) { return !m->IsPlaying(o.voice); }),
                  oneShots_.end());
  VoiceSettings s = settings_;
  s.volume = settings_.volume * std::clamp(volumeScale, 0.0f, 1.0f);
  s.loop = false;
  if (VoiceId id = m->Start(clip, 0, s))
    oneShots_.push_back({id, std::clamp(volumeScale, 0.0f, 1.0f)});
}

bool AudioSource::isPlaying() const {
  VoiceMixer* m = Voices();
  if (voice_ && m->IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [m](const OneShot& o) { return m->IsPlaying(o.voice); });
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // References turn empty here, without waiting for the destructor.
  Stop();
  *link_ = nullptr;
}

}  // namespace brevant
