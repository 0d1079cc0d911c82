// The voice mixer: resampling, gain ramps, group gains and the soft clip.
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace brevant {
namespace {

// One sample of a clip, silent outside it unless it loops.
float Fetch(const ClipSamples& x, int count, int i, bool loop) {
  if (i >= 0 && i < count) return x[static_cast<size_t>(i)];
  if (!loop) return 0.0f;
  i %= count;
  return x[static_cast<size_t>(i < 0 ? i + count : i)];
}

// Four-point cubic Hermite interpolation between x1 and x2 (t from 0 to 1): smooth, and exact on
// the samples themselves (t = 0 gives x1).
inline float Hermite(float x0, float x1, float x2, float x3, float t) {
  float c1 = 0.5f * (x2 - x0);
  float c2 = x0 - 2.5f * x1 + 2.0f * x2 - 0.5f * x3;
  float c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
  return ((c3 * t + c2) * t + c1) * t + x1;
}

// The clip at `position`, reading past its ends as silence (or round the loop).
float InterpolateAtEdge(const ClipSamples& x, int count, double position, bool loop) {
  int i = static_cast<int>(position);
  float t = static_cast<float>(position - i);
  return Hermite(Fetch(x, count, i - 1, loop), Fetch(x, count, i, loop),
                 Fetch(x, count, i + 1, loop), Fetch(x, count, i + 2, loop), t);
}

}  // namespace

float SoftClip(float x) {
  float a = std::fabs(x);
  if (a <= kSoftClipKnee) return x;
  // Above the knee the curve u / (1 + u) meets the straight line with the same slope and
  // flattens towards full scale.
  constexpr float room = 1.0f - kSoftClipKnee;
  float u = (a - kSoftClipKnee) / room;
  float bent = kSoftClipKnee + room * u / (1.0f + u);
  return x < 0 ? -bent : bent;
}

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 48000) {}

VoiceId VoiceMixer::Start(const AudioClipRef& clip, double startSeconds,
                          const VoiceSettings& settings) {
  if (!clip) return 0;
  clip->AwaitSamples();  // a clip made later is made now if no one has begun it
  if (clip->samples.empty() || clip->frequency <= 0) return 0;
  double position = std::max(0.0, startSeconds) * clip->frequency;
  if (position >= static_cast<double>(clip->samples.size())) return 0;
  std::lock_guard lock(mutex_);
  Voice v;
  v.id = nextId_++;
  v.clip = clip;
  v.position = position;
  v.settings = settings;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void VoiceMixer::Change(VoiceId id, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->settings = settings;
}

void VoiceMixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->releasing = true;
}

bool VoiceMixer::IsPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v && !v->ended && !v->releasing;
}

double VoiceMixer::Position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  if (!v || v->ended || v->releasing) return 0;
  return v->position / v->clip->frequency;
}

size_t VoiceMixer::PlayingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(
      voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended && !v.releasing; }));
}

void VoiceMixer::SetGroupGains(std::vector<float> gains) {
  std::lock_guard lock(mutex_);
  groupGains_ = std::move(gains);
}

void VoiceMixer::SetMasterGain(float gain) {
  std::lock_guard lock(mutex_);
  masterGain_ = gain;
}

void VoiceMixer::SetOutputRate(int rate) {
  std::lock_guard lock(mutex_);
  if (rate > 0) outputRate_ = rate;
}

int VoiceMixer::outputRate() const {
  std::lock_guard lock(mutex_);
  return outputRate_;
}

void VoiceMixer::Reap() {
  std::lock_guard lock(mutex_);
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.ended; }),
      voices_.end());
}

double VoiceMixer::StepOf(const Voice& v) const {
  return static_cast<double>(std::max(v.settings.pitch, 0.0f)) * v.clip->frequency / outputRate_;
}

void VoiceMixer::TargetGains(const Voice& v, float& left, float& right) const {
  if (v.releasing) {
    left = right = 0;
    return;
  }
  MixerGroupId g = v.settings.group;
  float group = g >= 0 && static_cast<size_t>(g) < groupGains_.size()
                    ? groupGains_[static_cast<size_t>(g)]
                    : 1.0f;
  float gain = std::clamp(v.settings.volume, 0.0f, 1.0f) * group * masterGain_;
  float pan = std::clamp(v.settings.pan, -1.0f, 1.0f);
  left = gain * std::min(1.0f, 1.0f - pan);
  right = gain * std::min(1.0f, 1.0f + pan);
}

void VoiceMixer::MixVoice(Voice& v, float* mix, int frames) {
  float targetLeft, targetRight;
  TargetGains(v, targetLeft, targetRight);
  if (!v.mixed) {
    // A voice that starts inside its clip fades in, so it does not start on a step; one that
    // starts at the top begins on its clip's own attack.
    bool inside = v.position > 0;
    v.gainLeft = inside ? 0 : targetLeft;
    v.gainRight = inside ? 0 : targetRight;
    v.mixed = true;
  }
  int count = v.clip->sampleCount();
  const ClipSamples& samples = v.clip->samples;
  const std::int16_t* x = samples.data();
  const float unit = samples.step();
  double step = StepOf(v);
  float stepLeft = (targetLeft - v.gainLeft) / static_cast<float>(frames);
  float stepRight = (targetRight - v.gainRight) / static_cast<float>(frames);
  float gl = v.gainLeft, gr = v.gainRight;
  double pos = v.position;
  int i = 0;
  while (i < frames) {
    if (pos >= count) {
      if (!v.settings.loop) {
        v.ended = true;
        break;
      }
      pos = std::fmod(pos, static_cast<double>(count));
    }
    // Inside the clip, with all four neighbours at hand, no sample needs a bounds check: run
    // as many frames as stay there in one tight loop.
    int inside = 0;
    if (pos >= 1 && step > 0) {
      double room = (static_cast<double>(count) - 3 - pos) / step;
      inside = room > 0 ? static_cast<int>(std::min(room, static_cast<double>(frames - i))) : 0;
    }
    for (int end = i + inside; i < end; ++i) {
      int k = static_cast<int>(pos);
      float s = Hermite(static_cast<float>(x[k - 1]) * unit, static_cast<float>(x[k]) * unit,
                        static_cast<float>(x[k + 1]) * unit, static_cast<float>(x[k + 2]) * unit,
                        static_cast<float>(pos - k));
      gl += stepLeft;
      gr += stepRight;
      mix[2 * i] += s * gl;
      mix[2 * i + 1] += s * gr;
      pos += step;
    }
    if (inside > 0 || i >= frames) continue;
    float s = InterpolateAtEdge(samples, count, pos, v.settings.loop);
    gl += stepLeft;
    gr += stepRight;
    mix[2 * i] += s * gl;
    mix[2 * i + 1] += s * gr;
    pos += step;
    ++i;
  }
  v.position = pos;
  v.gainLeft = targetLeft;
  v.gainRight = targetRight;
  if (v.releasing) v.ended = true;
}

void VoiceMixer::Render(float* out, int frames) {
  std::lock_guard lock(mutex_);
  for (int done = 0; done < frames;) {
    int n = std::min(kChunk, frames - done);
    std::fill(mix_.begin(), mix_.begin() + 2 * n, 0.0f);
    for (Voice& v : voices_)
      if (!v.ended) MixVoice(v, mix_.data(), n);
    float* o = out + 2 * done;
    for (int i = 0; i < 2 * n; ++i) o[i] = SoftClip(mix_[static_cast<size_t>(i)]);
    done += n;
  }
}

void VoiceMixer::Advance(int frames) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.ended) continue;
    if (v.releasing) {
      v.ended = true;
      continue;
    }
    double count = static_cast<double>(v.clip->samples.size());
    v.position += StepOf(v) * frames;
    if (v.position >= count) {
      if (v.settings.loop) {
        v.position = std::fmod(v.position, count);
      } else {
        v.ended = true;
      }
    }
    v.mixed = true;
  }
}

}  // namespace brevant
