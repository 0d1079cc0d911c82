// The synthesiser: ringing partials by a rotating phasor, noise through a band-pass filter.
#include "presentation/synth/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace brevant {
namespace {

constexpr double kSixtyDb = 6.907755278982137;  // ln(1000)
constexpr double kShortestFade = 0.005;  // every clip fades to silence over at least its last 5 ms
constexpr double kTwoPi = 2 * std::numbers::pi;

// A small deterministic noise source, so a recipe renders the same every time.
struct Noise {
  std::uint32_t state;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

// The note's envelope, sample by sample: a raised-cosine attack; for a held note a raised-cosine
// release after the hold; and a slow tremolo, its cosine taken every 32 samples and joined by
// straight lines.
void EnvelopeOf(const Instrument& in, const NoteEvent& note, int rate, size_t count,
                std::vector<double>& env) {
  env.assign(count, 1.0);
  size_t attack = std::min(count, static_cast<size_t>(std::max(in.attack, 0.0) * rate));
  for (size_t i = 0; i < attack; ++i)
    env[i] = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                  static_cast<double>(attack));
  if (note.hold >= 0) {
    size_t hold = std::min(count, static_cast<size_t>(note.hold * rate));
    size_t release = std::max<size_t>(1, static_cast<size_t>(std::max(in.release, 0.002) * rate));
    for (size_t i = hold; i < count; ++i) {
      size_t after = i - hold;
      env[i] *= after >= release
                    ? 0.0
                    : 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(after) /
                                           static_cast<double>(release));
    }
  }
  if (in.tremoloHz > 0 && in.tremoloDepth > 0) {
    auto swell = [&](size_t i) {
      return 1.0 - in.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * in.tremoloHz *
                                                           static_cast<double>(i) / rate));
    };
    constexpr size_t kStep = 32;
    for (size_t i = 0; i < count; i += kStep) {
      double from = swell(i), to = swell(i + kStep);
      for (size_t k = 0; k < kStep && i + k < count; ++k)
        env[i + k] *= from + (to - from) * static_cast<double>(k) / kStep;
    }
  }
}

struct Resonator {
  double a = 0, b = 0, y1 = 0, y2 = 0;
  size_t length = 0;
};

// Adds every resonator's output into `sum`. Each output sample waits on the one before, so four
// resonators run side by side to keep the processor busy; the longest go together.
void RunResonators(std::vector<Resonator> rs, std::vector<double>& sum) {
  std::sort(rs.begin(), rs.end(),
            [](const Resonator& x, const Resonator& y) { return x.length > y.length; });
  while (rs.size() % 4) rs.push_back({});
  for (size_t k = 0; k < rs.size(); k += 4) {
    Resonator* r = &rs[k];
    double a0 = r[0].a, a1 = r[1].a, a2 = r[2].a, a3 = r[3].a;
    double b0 = r[0].b, b1 = r[1].b, b2 = r[2].b, b3 = r[3].b;
    double p0 = r[0].y1, p1 = r[1].y1, p2 = r[2].y1, p3 = r[3].y1;
    double q0 = r[0].y2, q1 = r[1].y2, q2 = r[2].y2, q3 = r[3].y2;
    for (size_t i = 0; i < r[0].length; ++i) {
      double y0 = a0 * p0 - b0 * q0, y1 = a1 * p1 - b1 * q1, y2 = a2 * p2 - b2 * q2,
             y3 = a3 * p3 - b3 * q3;
      sum[i] += (y0 + y1) + (y2 + y3);
      q0 = p0, q1 = p1, q2 = p2, q3 = p3;
      p0 = y0, p1 = y1, p2 = y2, p3 = y3;
    }
  }
}

void AddPartials(const Instrument& in, const NoteEvent& note, int rate, size_t start,
                 const std::vector<double>& env, std::vector<float>& out) {
  size_t count = env.size();
  std::vector<double> detunes{0.0};
  if (in.detuneCents > 0) detunes = {-in.detuneCents, 0.0, in.detuneCents};
  double spread = 1.0 / std::sqrt(static_cast<double>(detunes.size()));
  bool glides = in.glideSemitones != 0 && in.glideTime > 0;
  // The partials are summed first and shaped by the note's envelope once.
  thread_local std::vector<double> sum;
  sum.assign(count, 0.0);
  std::vector<Resonator> resonators;
  for (const Partial& p : in.partials) {
    for (double cents : detunes) {
      double hz = note.hz * p.ratio * std::pow(2.0, cents / 1200.0);
      if (hz >= 0.45 * rate) continue;  // no partial above what the rate can carry
      double amplitude = note.gain * p.gain * spread;
      double fall = std::exp(-kSixtyDb / (std::max(p.decay, 0.001) * rate));
      // A start phase from the partial's own numbers keeps stacked partials from adding at once.
      double phase = std::fmod(p.ratio * 2.399963 + cents * 0.01, kTwoPi);
      if (glides) {
        for (size_t i = 0; i < count; ++i) {
          double t = static_cast<double>(i) / rate;
          double bend = t < in.glideTime ? in.glideSemitones * (1 - t / in.glideTime) : 0;
          phase += kTwoPi * hz * std::pow(2.0, bend / 12) / rate;
          sum[i] += amplitude * std::sin(phase);
          amplitude *= fall;
        }
        continue;
      }
      // A decaying sine by its two-term recurrence, y[n] = 2 r cos w y[n-1] - r^2 y[n-2]: two
      // multiplies a sample, and exact enough in double precision over minutes. It stops 90 dB
      // down.
      double w = kTwoPi * hz / rate;
      Resonator r;
      r.a = 2 * fall * std::cos(w);
      r.b = fall * fall;
      r.y1 = amplitude / fall * std::sin(phase - w);
      r.y2 = amplitude / r.b * std::sin(phase - 2 * w);
      r.length = std::min(count, static_cast<size_t>(std::max(p.decay, 0.001) * 1.5 * rate) + 1);
      resonators.push_back(r);
    }
  }
  RunResonators(resonators, sum);
  for (size_t i = 0; i < count; ++i) out[start + i] += static_cast<float>(sum[i] * env[i]);
}

void AddNoise(const Instrument& in, const NoteEvent& note, int rate, size_t start,
              const std::vector<double>& env, std::vector<float>& out) {
  const NoiseBand& nb = in.noise;
  size_t count = env.size();
  if (nb.gain <= 0) return;
  Noise noise{0x9e3779b9u ^ static_cast<std::uint32_t>(note.hz * 16.0) ^
              static_cast<std::uint32_t>(note.at * 1000.0)};
  double low = 0, band = 0;  // state-variable filter
  double damping = 1.0 / std::max(nb.q, 0.1);
  double fall = std::exp(-kSixtyDb / (std::max(nb.decay, 0.001) * rate));
  double amplitude = static_cast<double>(note.gain * nb.gain);
  double f = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    if ((i & 31) == 0) {  // the filter's centre moves smoothly enough at this rate
      double centre = nb.hz;
      if (nb.sweepTo > 0)
        centre = nb.hz * std::pow(nb.sweepTo / nb.hz, std::min(1.0, t / nb.decay));
      f = 2 * std::sin(std::numbers::pi * std::min(centre, 0.2 * rate) / rate);
    }
    double x = noise.Next();
    low += f * band;
    double high = x - low - damping * band;
    band += f * high;
    double attack = nb.attack > 0 && t < nb.attack ? t / nb.attack : 1;
    out[start + i] += static_cast<float>(band * amplitude * attack * env[i]);
    amplitude *= fall;
    if (amplitude < 1e-5) break;
  }
}

}  // namespace

double NoteDuration(const Instrument& in, const NoteEvent& note) {
  double ring = 0;
  for (const Partial& p : in.partials) ring = std::max(ring, p.decay * 70.0 / 60.0);
  if (in.noise.gain > 0) ring = std::max(ring, in.noise.decay * 70.0 / 60.0);
  double d = note.hold >= 0 ? std::min(ring, note.hold + std::max(in.release, 0.002)) : ring;
  return std::clamp(d, 0.01, 12.0);
}

void RenderNote(const Instrument& in, const NoteEvent& note, int rate, std::vector<float>& out) {
  size_t start =
      static_cast<size_t>(std::lround(static_cast<double>(std::max(note.at, 0.0)) * rate));
  size_t count = static_cast<size_t>(std::ceil(static_cast<double>(NoteDuration(in, note)) * rate));
  if (out.size() < start + count) out.resize(start + count, 0.0f);
  // Scratch space kept between notes, so long notes do not fault in fresh pages every time.
  thread_local std::vector<double> env;
  EnvelopeOf(in, note, rate, count, env);
  AddPartials(in, note, rate, start, env, out);
  AddNoise(in, note, rate, start, env, out);
}

bool RenderRecipe(const SoundRecipe& recipe, const InstrumentSet& instruments, int rate,
                  std::vector<float>& samples, std::string& error) {
  samples.clear();
  for (const NoteEvent& note : recipe.notes) {
    auto it = instruments.find(note.instrument);
    if (it == instruments.end()) {
      error = recipe.name + ": no instrument named '" + note.instrument + "'";
      return false;
    }
    RenderNote(it->second, note, rate, samples);
  }
  if (recipe.length > 0)
    samples.resize(static_cast<size_t>(std::lround(recipe.length * rate)), 0.0f);
  // Silence at both ends: the first sample is 0 and the end fades out.
  double fadeSeconds = std::max(recipe.fadeOut, kShortestFade);
  size_t fade = std::min(samples.size(), static_cast<size_t>(fadeSeconds * rate));
  for (size_t i = 0; i < fade; ++i) {
    double g =
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fade));
    samples[samples.size() - 1 - i] *= static_cast<float>(g);
  }
  if (!samples.empty()) samples.front() = 0;
  return true;
}

double RenderCost(const SoundRecipe& recipe, const InstrumentSet& instruments) {
  double cost = 0;
  for (const NoteEvent& note : recipe.notes)
    if (auto it = instruments.find(note.instrument); it != instruments.end())
      cost += NoteDuration(it->second, note) * static_cast<double>(it->second.partials.size() + 1) *
              (it->second.detuneCents > 0 ? 3 : 1);
  return cost;
}

AudioClipRef Synthesise(const SoundRecipe& recipe, const InstrumentSet& instruments, int rate,
                        std::string& error) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = recipe.name;
  clip->frequency = rate;
  std::vector<float> samples;
  if (!RenderRecipe(recipe, instruments, rate, samples, error)) return nullptr;
  clip->samples.Assign(samples);
  return clip;
}

}  // namespace brevant
