// Levels, spectral peaks and onsets of rendered sound.
#include "platform/audio/audio_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "platform/audio/voice_mixer.h"

namespace brevant {
namespace {

float ToDb(double level) {
  return level > 1e-10 ? static_cast<float>(20.0 * std::log10(level)) : -200.0f;
}

// In-place radix-2 transform without scaling; the length must be a power of two. Entries are first
// put in bit-reversed order, then blocks of 2, 4, 8 … are merged until one spans the array.
void Fft(std::vector<std::complex<double>>& a) {
  size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Each pair is swapped once; swapping again when i reaches the other index would undo it.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    double angle = -2 * std::numbers::pi / static_cast<double>(len);
    std::complex<double> w(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

}  // namespace

std::vector<float> StereoChannel(std::span<const float> stereo, int channel) {
  std::vector<float> out;
  out.reserve(stereo.size() / 2);
  // Starts at the channel's offset and takes every second value: L0 R0 L1 R1 with channel 1 gives
  // R0 R1.
  for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

float RmsDecibels(std::span<const float> samples) {
  if (samples.empty()) return -200;
  double sum = 0;
  for (float x : samples) sum += static_cast<double>(x) * static_cast<double>(x);
  return ToDb(std::sqrt(sum / static_cast<double>(samples.size())));
}

LevelReport MeasureLevels(std::span<const float> samples) {
  LevelReport r;
  float step = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    float a = std::fabs(samples[i]);
    r.peak = std::max(r.peak, a);
    if (a > kSoftClipKnee) ++r.overKnee;
    if (a >= 1.0f) ++r.clipped;
    if (i > 0) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
  }
  r.peakDb = ToDb(static_cast<double>(r.peak));
  r.rmsDb = RmsDecibels(samples);
  // Relative to the peak, so loudness does not matter: a step of 0.2 under a peak of 0.5 gives
  // 0.4. Silence gives 0 instead of dividing by zero.
  r.largestStep = r.peak > 0 ? step / r.peak : 0;
  return r;
}

float SpectralPeakHz(std::span<const float> samples, int sampleRate, float minHz, float maxHz) {
  if (samples.size() < 16 || sampleRate <= 0) return 0;
  size_t n = 1;
  while (n < samples.size() * 4) n <<= 1;
  std::vector<std::complex<double>> a(n);
  double m = static_cast<double>(samples.size() - 1);
  for (size_t i = 0; i < samples.size(); ++i) {
    double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / m);
    a[i] = static_cast<double>(samples[i]) * hann;
  }
  Fft(a);
  double binHz = static_cast<double>(sampleRate) / static_cast<double>(n);
  size_t lo = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(minHz) / binHz));
  size_t hi = std::min(n / 2 - 1, static_cast<size_t>(static_cast<double>(maxHz) / binHz));
  size_t best = 0;
  double bestMag = 0;
  for (size_t k = lo; k <= hi; ++k) {
    double mag = std::abs(a[k]);
    if (mag > bestMag) {
      bestMag = mag;
      best = k;
    }
  }
  if (best == 0 || bestMag < 1e-9) return 0;
  // A parabola through the log magnitudes of the peak bin and its neighbours.
  double l = std::log(std::abs(a[best - 1]) + 1e-30), c = std::log(bestMag),
         r = std::log(std::abs(a[best + 1]) + 1e-30);
  double denom = l - 2 * c + r;
  double shift = denom != 0 ? 0.5 * (l - r) / denom : 0;
  return static_cast<float>((static_cast<double>(best) + shift) * binHz);
}

size_t CountClicks(std::span<const float> samples, int sampleRate, bool wholeSound, float ratio) {
  size_t n = samples.size();
  if (n < 3) return 0;
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  if (peak <= 0) return 0;
  // Prefix sums of the squared steps; the step into sample 0 is from silence, or none.
  std::vector<double> sum(n + 1, 0.0);
  for (size_t i = 0; i < n; ++i) {
    double before = i            ? static_cast<double>(samples[i - 1])
                    : wholeSound ? 0.0
                                 : static_cast<double>(samples[0]);
    double d = static_cast<double>(samples[i]) - before;
    sum[i + 1] = sum[i] + d * d;
  }
  auto rms = [&](size_t from, size_t to) {  // steps [from, to)
    return to > from ? std::sqrt((sum[to] - sum[from]) / static_cast<double>(to - from)) : 0.0;
  };
  size_t w = static_cast<size_t>(std::max(2, sampleRate / 500));
  double least = 0.01 * static_cast<double>(peak);
  size_t clicks = 0;
  for (size_t i = 0; i < n + (wholeSound ? 1 : 0); ++i) {
    // The step into sample i, and for i = n the step out of the last sample to silence.
    double d =
        i < n ? std::sqrt(sum[i + 1] - sum[i]) : std::fabs(static_cast<double>(samples[n - 1]));
    if (d < least) continue;
    double around =
        std::max(rms(i > w ? i - w : 0, i), rms(std::min(i + 1, n), std::min(i + 1 + w, n)));
    if (d > static_cast<double>(ratio) * around) ++clicks;
  }
  return clicks;
}

std::vector<size_t> FindOnsets(std::span<const float> samples, int sampleRate, float floorDb) {
  // Levels over 1 ms windows: an onset is the first loud window after a quiet one.
  size_t window = static_cast<size_t>(std::max(1, sampleRate / 1000));
  std::vector<size_t> onsets;
  // Starting as quiet makes sound that is loud from the first window an onset at 0.
  bool quiet = true;
  for (size_t at = 0; at + window <= samples.size(); at += window) {
    bool loud = RmsDecibels(samples.subspan(at, window)) > floorDb;
    if (loud && quiet) onsets.push_back(at);
    quiet = !loud;
  }
  return onsets;
}

}  // namespace brevant
