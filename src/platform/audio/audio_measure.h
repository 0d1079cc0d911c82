// Measurements of rendered sound for tests and tools: levels, the pitch of the strongest
// spectral peak, and the steps that would be heard as clicks.
#pragma once

#include <span>
#include <vector>

namespace brevant {

// One channel of interleaved stereo (0 left, 1 right).
std::vector<float> StereoChannel(std::span<const float> stereo, int channel);

struct LevelReport {
  float peak = 0;         // largest |sample|
  float peakDb = -200;    // dBFS
  float rmsDb = -200;     // dBFS over the whole span
  size_t overKnee = 0;    // samples the soft clip bent
  size_t clipped = 0;     // samples at or past full scale
  float largestStep = 0;  // largest |x[n] - x[n-1]|, as a fraction of the peak
};
LevelReport MeasureLevels(std::span<const float> samples);

// The frequency of the strongest peak between minHz and maxHz in `samples` (Hann window,
// zero-padded FFT, interpolated between bins); 0 for silence.
float SpectralPeakHz(std::span<const float> samples, int sampleRate, float minHz = 40,
                     float maxHz = 8000);

// Whole-span RMS in dBFS; -200 for silence.
float RmsDecibels(std::span<const float> samples);

// Steps that would be heard as clicks: a sample-to-sample step at least `ratio` times the RMS of
// the steps in the 2 ms on either side (whichever is larger) and at least 1 % of the span's
// peak. A sound that starts or ends on a jump, or a cut mid-note, has them; a sharp but smooth
// attack does not. A whole clip (`wholeSound`) starts and ends in silence, so the steps in from
// and out to silence count too; a stretch cut from a longer render has neither.
size_t CountClicks(std::span<const float> samples, int sampleRate, bool wholeSound = true,
                   float ratio = 8);

// Where (in samples, to the millisecond) the sound rises above `floorDb` after being below it:
// the starts of separate notes in a rendered passage.
std::vector<size_t> FindOnsets(std::span<const float> samples, int sampleRate, float floorDb = -50);

}  // namespace brevant
