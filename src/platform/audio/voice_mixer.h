// Mixes playing voices into interleaved stereo: pitch by resampling, per-voice volume and pan,
// the gain of each voice's mixer group, and a soft clip at the end. The game thread starts,
// changes and stops voices while a device thread renders. Every call takes one lock: the game
// thread's calls hold it briefly, Render and Advance for the whole buffer they are given, so a
// game-thread call may wait up to one device buffer.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"

namespace brevant {

using VoiceId = std::uint64_t;  // 0: no voice

struct VoiceSettings {
  float volume = 1;  // 0 … 1
  float pitch = 1;   // playback rate: 2 plays an octave up in half the time
  float pan = 0;     // -1 left … 1 right; 0 plays the clip unchanged on both sides
  bool loop = false;
  MixerGroupId group = kMasterGroup;
};

// Samples at or below this level pass the soft clip unchanged; louder ones bend smoothly
// towards full scale (four times full scale comes out at 0.99).
inline constexpr float kSoftClipKnee = 0.8f;
float SoftClip(float x);

class VoiceMixer {
 public:
  explicit VoiceMixer(int outputRate = 48000);

  // A voice playing `clip` from `startSeconds`; 0 when there is nothing to play (no clip, an
  // empty one, or a start at or past its end).
  VoiceId Start(const AudioClipRef& clip, double startSeconds, const VoiceSettings& settings);
  void Change(VoiceId id, const VoiceSettings& settings);
  // The voice stops sounding within a few milliseconds (a fade, not a click) and no longer
  // counts as playing.
  void Stop(VoiceId id);
  bool IsPlaying(VoiceId id) const;
  // Seconds into its clip; 0 once it has ended.
  double Position(VoiceId id) const;
  size_t PlayingCount() const;

  void SetGroupGains(std::vector<float> gains);
  void SetMasterGain(float gain);
  void SetOutputRate(int rate);
  int outputRate() const;

  // Forgets ended voices and releases their clips: on the game thread, never while rendering.
  void Reap();

  // Device side: `frames` stereo frames into `out` (2 × frames floats).
  void Render(float* out, int frames);
  // Moves every voice on by `frames` without producing sound, as a silent device keeps time.
  void Advance(int frames);

 private:
  // Gains move to their new value over one chunk, so volume changes and stops do not click.
  static constexpr int kChunk = 256;

  struct Voice {
    VoiceId id = 0;
    AudioClipRef clip;    // released by Reap only, on the game side
    double position = 0;  // in clip samples
    VoiceSettings settings;
    float gainLeft = 0, gainRight = 0;  // where the last chunk's ramp ended
    bool mixed = false;                 // has been through a chunk
    bool releasing = false;             // stopped: fades to silence in the next chunk
    bool ended = false;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  // Clip samples a voice moves on by per output frame.
  double StepOf(const Voice& v) const;
  void TargetGains(const Voice& v, float& left, float& right) const;
  void MixVoice(Voice& v, float* mix, int frames);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> groupGains_;
  float masterGain_ = 1;
  int outputRate_;
  VoiceId nextId_ = 1;
  std::array<float, 2 * kChunk> mix_{};
};

}  // namespace brevant
