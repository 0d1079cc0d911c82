// NeuQuant: a self-organising map of colours trained on sampled pixels, then sorted for search.
#include "capture/neuquant.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace brevant {
namespace {

// The published algorithm's constants: fixed-point shifts, learning schedule and sampling primes.
constexpr int kCycles = 100;       // learning cycles: alpha and radius decay this often
constexpr int kNetBiasShift = 4;   // colour values carry 4 fraction bits while training
constexpr int kIntBiasShift = 16;  // frequencies and biases carry 16 fraction bits
constexpr int kIntBias = 1 << kIntBiasShift;
constexpr int kGammaShift = 10;
constexpr int kBetaShift = 10;
constexpr int kBeta = kIntBias >> kBetaShift;  // frequency learning rate, 1/1024
constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
constexpr int kRadiusBiasShift = 6;
constexpr int kRadiusBias = 1 << kRadiusBiasShift;
constexpr int kRadiusDecrease = 30;  // the radius shrinks by 1/30 a cycle
constexpr int kAlphaBiasShift = 10;
constexpr int kInitialAlpha = 1 << kAlphaBiasShift;
constexpr int kRadBiasShift = 8;
constexpr int kRadBias = 1 << kRadBiasShift;
constexpr int kAlphaRadBias = 1 << (kAlphaBiasShift + kRadBiasShift);
// Steps through the picture by a prime number of pixels so the samples spread over it.
constexpr int kPrimes[] = {499, 491, 487, 503};
constexpr int kMinPictureBytes = 3 * 503;

// Four neurons at a time (GCC/Clang vector extensions: SSE2 or NEON, plain code elsewhere).
using Lanes = int __attribute__((vector_size(16)));
constexpr int kLanes = 4;
constexpr int kNeverWins = 1 << 20;  // padding neurons sit this far from every colour

Lanes Load(const int* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Store(int* p, Lanes v) { std::memcpy(p, &v, sizeof v); }
Lanes Abs(Lanes v) {
  const Lanes sign = v >> 31;
  return (v ^ sign) - sign;
}
// The smallest value of `best` and, among equal ones, the smallest index: the first neuron
// with that value, as a scan in neuron order finds it.
int FirstSmallest(Lanes best, Lanes index) {
  int value = best[0];
  int position = index[0];
  for (int lane = 1; lane < kLanes; ++lane) {
    if (best[lane] < value || (best[lane] == value && index[lane] < position)) {
      value = best[lane];
      position = index[lane];
    }
  }
  return position;
}

}  // namespace

NeuQuant::NeuQuant(std::span<const std::uint8_t> pixels, int netSize, int sampleFactor)
    : netSize_(std::max(netSize, 2)),
      radiusPower_(static_cast<std::size_t>(std::max(netSize_ >> 3, 1)), 0) {
  const std::size_t padded = static_cast<std::size_t>((netSize_ + kLanes - 1) / kLanes * kLanes);
  channel0_.assign(padded, kNeverWins);
  channel1_.assign(padded, kNeverWins);
  channel2_.assign(padded, kNeverWins);
  bias_.assign(padded, 0);
  freq_.assign(padded, 0);
  // Neurons start on the grey diagonal, evenly spaced.
  for (int i = 0; i < netSize_; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int v = (i << (kNetBiasShift + 8)) / netSize_;
    channel0_[k] = channel1_[k] = channel2_[k] = v;
    freq_[k] = kIntBias / netSize_;
  }
  Learn(pixels, std::max(sampleFactor, 1));
  // Drop the fraction bits and keep bytes.
  sorted_.resize(static_cast<std::size_t>(netSize_));
  colorMap_.resize(static_cast<std::size_t>(netSize_));
  for (int i = 0; i < netSize_; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    Neuron& n = sorted_[k];
    n.c[0] = std::clamp(channel0_[k] >> kNetBiasShift, 0, 255);
    n.c[1] = std::clamp(channel1_[k] >> kNetBiasShift, 0, 255);
    n.c[2] = std::clamp(channel2_[k] >> kNetBiasShift, 0, 255);
    n.index = i;
    colorMap_[k] = {static_cast<std::uint8_t>(n.c[0]), static_cast<std::uint8_t>(n.c[1]),
                    static_cast<std::uint8_t>(n.c[2])};
  }
  BuildIndex();
}

// Finds the closest neuron and the closest after a bias against neurons that win too often (so
// every neuron gets used), and moves every frequency and bias towards the winner.
int NeuQuant::Contest(int c0, int c1, int c2) {
  const Lanes target0 = Lanes{} + c0;
  const Lanes target1 = Lanes{} + c1;
  const Lanes target2 = Lanes{} + c2;
  Lanes bestDistance = Lanes{} + 0x7fffffff;
  Lanes bestBiasDistance = bestDistance;
  Lanes bestPosition = {};
  Lanes bestBiasPosition = {};
  Lanes position = {0, 1, 2, 3};
  const int padded = static_cast<int>(channel0_.size());
  for (int i = 0; i < padded; i += kLanes, position += kLanes) {
    const std::size_t k = static_cast<std::size_t>(i);
    const Lanes distance = Abs(Load(&channel0_[k]) - target0) + Abs(Load(&channel1_[k]) - target1) +
                           Abs(Load(&channel2_[k]) - target2);
    const Lanes bias = Load(&bias_[k]);
    const Lanes freq = Load(&freq_[k]);
    const Lanes closer = distance < bestDistance;
    bestDistance = closer ? distance : bestDistance;
    bestPosition = closer ? position : bestPosition;
    const Lanes biasDistance = distance - (bias >> (kIntBiasShift - kNetBiasShift));
    const Lanes closerBiased = biasDistance < bestBiasDistance;
    bestBiasDistance = closerBiased ? biasDistance : bestBiasDistance;
    bestBiasPosition = closerBiased ? position : bestBiasPosition;
    const Lanes betaFreq = freq >> kBetaShift;
    Store(&freq_[k], freq - betaFreq);
    Store(&bias_[k], bias + (betaFreq << kGammaShift));
  }
  const std::size_t winner = static_cast<std::size_t>(FirstSmallest(bestDistance, bestPosition));
  freq_[winner] += kBeta;
  bias_[winner] -= kBetaGamma;
  return FirstSmallest(bestBiasDistance, bestBiasPosition);
}

// Moves neuron i towards the colour by amount / Scale of the way (Scale a constant, so the
// division compiles to shifts).
template <int Scale>
void NeuQuant::Alter(int i, int amount, int c0, int c1, int c2) {
  const std::size_t k = static_cast<std::size_t>(i);
  channel0_[k] -= (amount * (channel0_[k] - c0)) / Scale;
  channel1_[k] -= (amount * (channel1_[k] - c1)) / Scale;
  channel2_[k] -= (amount * (channel2_[k] - c2)) / Scale;
}

// Pulls the neurons within `rad` of neuron i towards the colour, less the further they are.
void NeuQuant::AlterNeighbours(int rad, int i, int c0, int c1, int c2) {
  const int lo = std::max(i - rad, -1);
  const int hi = std::min(i + rad, netSize_);
  int up = i + 1;
  int down = i - 1;
  int m = 1;
  while (up < hi || down > lo) {
    const int a = radiusPower_[static_cast<std::size_t>(m++)];
    if (up < hi) Alter<kAlphaRadBias>(up++, a, c0, c1, c2);
    if (down > lo) Alter<kAlphaRadBias>(down--, a, c0, c1, c2);
  }
}

void NeuQuant::SetRadiusPowers(int rad, int alpha) {
  for (int i = 0; i < rad; ++i) {
    radiusPower_[static_cast<std::size_t>(i)] =
        alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
  }
}

void NeuQuant::Learn(std::span<const std::uint8_t> pixels, int sampleFactor) {
  const int length = static_cast<int>(pixels.size() / 3) * 3;
  if (length < kMinPictureBytes) sampleFactor = 1;
  const int alphaDecrease = 30 + (sampleFactor - 1) / 3;
  const int samplePixels = length / (3 * sampleFactor);
  const int delta = std::max(samplePixels / kCycles, 1);
  int alpha = kInitialAlpha;
  int radius = (netSize_ >> 3) * kRadiusBias;
  int rad = radius >> kRadiusBiasShift;
  if (rad <= 1) rad = 0;
  SetRadiusPowers(rad, alpha);

  int step = 3 * kPrimes[3];
  for (int prime : kPrimes) {
    if (length % prime != 0) {
      step = 3 * prime;
      break;
    }
  }
  // Small pictures are shorter than one step: wrap with a remainder so the position stays
  // inside the picture however far a step reaches.
  if (length > 0) step %= length;

  int position = 0;
  for (int i = 1; i <= samplePixels; ++i) {
    const std::size_t p = static_cast<std::size_t>(position);
    const int c0 = pixels[p] << kNetBiasShift;
    const int c1 = pixels[p + 1] << kNetBiasShift;
    const int c2 = pixels[p + 2] << kNetBiasShift;
    const int winner = Contest(c0, c1, c2);
    Alter<kInitialAlpha>(winner, alpha, c0, c1, c2);
    if (rad != 0) AlterNeighbours(rad, winner, c0, c1, c2);
    position += step;
    if (position >= length) position -= length;
    if (i % delta == 0) {
      alpha -= alpha / alphaDecrease;
      radius -= radius / kRadiusDecrease;
      rad = radius >> kRadiusBiasShift;
      if (rad <= 1) rad = 0;
      SetRadiusPowers(rad, alpha);
    }
  }
}

// Sorts the neurons by their middle channel and notes, for each value of it, where a search
// should start.
void NeuQuant::BuildIndex() {
  int previous = 0;
  int start = 0;
  const int last = netSize_ - 1;
  for (int i = 0; i < netSize_; ++i) {
    int smallest = i;
    for (int j = i + 1; j < netSize_; ++j) {
      if (sorted_[static_cast<std::size_t>(j)].c[1] <
          sorted_[static_cast<std::size_t>(smallest)].c[1]) {
        smallest = j;
      }
    }
    if (smallest != i) {
      std::swap(sorted_[static_cast<std::size_t>(i)], sorted_[static_cast<std::size_t>(smallest)]);
    }
    const int value = sorted_[static_cast<std::size_t>(i)].c[1];
    if (value != previous) {
      searchStart_[static_cast<std::size_t>(previous)] = (start + i) >> 1;
      for (int j = previous + 1; j < value; ++j) searchStart_[static_cast<std::size_t>(j)] = i;
      previous = value;
      start = i;
    }
  }
  searchStart_[static_cast<std::size_t>(previous)] = (start + last) >> 1;
  for (int j = previous + 1; j < 256; ++j) searchStart_[static_cast<std::size_t>(j)] = last;
}

// Searches outwards from the neurons whose middle channel is nearest; a neuron whose middle
// channel alone is as far as the best match ends the search in that direction.
int NeuQuant::Map(int c0, int c1, int c2) const {
  int bestDistance = 1000;
  int best = 0;
  int up = searchStart_[static_cast<std::size_t>(std::clamp(c1, 0, 255))];
  int down = up - 1;
  auto consider = [&](const Neuron& n, int middleDistance) {
    int distance = middleDistance + std::abs(n.c[0] - c0);
    if (distance >= bestDistance) return;
    distance += std::abs(n.c[2] - c2);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = n.index;
    }
  };
  while (up < netSize_ || down >= 0) {
    if (up < netSize_) {
      const Neuron& n = sorted_[static_cast<std::size_t>(up)];
      const int middleDistance = n.c[1] - c1;
      if (middleDistance >= bestDistance) {
        up = netSize_;
      } else {
        ++up;
        consider(n, std::abs(middleDistance));
      }
    }
    if (down >= 0) {
      const Neuron& n = sorted_[static_cast<std::size_t>(down)];
      const int middleDistance = c1 - n.c[1];
      if (middleDistance >= bestDistance) {
        down = -1;
      } else {
        --down;
        consider(n, std::abs(middleDistance));
      }
    }
  }
  return best;
}

}  // namespace brevant
