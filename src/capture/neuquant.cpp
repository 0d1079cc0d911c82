// NeuQuant: a self-organising map of colours trained on sampled pixels, then sorted for search.
#include "capture/neuquant.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace brevant {
namespace {

// The published algorithm's constants: fixed-point shifts, learning schedule and sampling primes.
constexpr int kCycles = 100;            // learning cycles: alpha and radius decay this often
constexpr int kNetBiasShift = 4;        // colour values carry 4 fraction bits while training
constexpr int kIntBiasShift = 16;       // frequencies and biases carry 16 fraction bits
constexpr int kIntBias = 1 << kIntBiasShift;
constexpr int kGammaShift = 10;
constexpr int kBetaShift = 10;
constexpr int kBeta = kIntBias >> kBetaShift;  // frequency learning rate, 1/1024
constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
constexpr int kRadiusBiasShift = 6;
constexpr int kRadiusBias = 1 << kRadiusBiasShift;
constexpr int kRadiusDecrease = 30;     // the radius shrinks by 1/30 a cycle
constexpr int kAlphaBiasShift = 10;
constexpr int kInitialAlpha = 1 << kAlphaBiasShift;
constexpr int kRadBiasShift = 8;
constexpr int kRadBias = 1 << kRadBiasShift;
constexpr int kAlphaRadBias = 1 << (kAlphaBiasShift + kRadBiasShift);
// Steps through the picture by a prime number of pixels so the samples spread over it.
constexpr int kPrimes[] = {499, 491, 487, 503};
constexpr int kMinPictureBytes = 3 * 503;

}  // namespace

NeuQuant::NeuQuant(std::span<const std::uint8_t> pixels, int netSize, int sampleFactor)
    : netSize_(std::max(netSize, 2)),
      network_(static_cast<std::size_t>(netSize_)),
      bias_(static_cast<std::size_t>(netSize_), 0),
      freq_(static_cast<std::size_t>(netSize_), kIntBias / netSize_),
      radiusPower_(static_cast<std::size_t>(std::max(netSize_ >> 3, 1)), 0) {
  // Neurons start on the grey diagonal, evenly spaced.
  for (int i = 0; i < netSize_; ++i) {
    const int v = (i << (kNetBiasShift + 8)) / netSize_;
    network_[static_cast<std::size_t>(i)] = {{v, v, v}, i};
  }
  Learn(pixels, std::max(sampleFactor, 1));
  Unbias();
  colorMap_.resize(static_cast<std::size_t>(netSize_));
  for (const Neuron& n : network_) {
    colorMap_[static_cast<std::size_t>(n.index)] = {static_cast<std::uint8_t>(n.c[0]),
                                                    static_cast<std::uint8_t>(n.c[1]),
                                                    static_cast<std::uint8_t>(n.c[2])};
  }
  BuildIndex();
}

// Finds the closest neuron (with a bias against neurons that win too often, so every neuron
// gets used) and moves the frequencies and biases towards the winner.
int NeuQuant::Contest(int c0, int c1, int c2) {
  int bestDistance = 0x7fffffff;
  int bestBiasDistance = bestDistance;
  int bestPosition = 0;
  int bestBiasPosition = 0;
  for (int i = 0; i < netSize_; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const Neuron& n = network_[k];
    const int distance = std::abs(n.c[0] - c0) + std::abs(n.c[1] - c1) + std::abs(n.c[2] - c2);
    if (distance < bestDistance) {
      bestDistance = distance;
      bestPosition = i;
    }
    const int biasDistance = distance - (bias_[k] >> (kIntBiasShift - kNetBiasShift));
    if (biasDistance < bestBiasDistance) {
      bestBiasDistance = biasDistance;
      bestBiasPosition = i;
    }
    const int betaFreq = freq_[k] >> kBetaShift;
    freq_[k] -= betaFreq;
    bias_[k] += betaFreq << kGammaShift;
  }
  freq_[static_cast<std::size_t>(bestPosition)] += kBeta;
  bias_[static_cast<std::size_t>(bestPosition)] -= kBetaGamma;
  return bestBiasPosition;
}

void NeuQuant::AlterSingle(int alpha, int i, int c0, int c1, int c2) {
  Neuron& n = network_[static_cast<std::size_t>(i)];
  n.c[0] -= (alpha * (n.c[0] - c0)) / kInitialAlpha;
  n.c[1] -= (alpha * (n.c[1] - c1)) / kInitialAlpha;
  n.c[2] -= (alpha * (n.c[2] - c2)) / kInitialAlpha;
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
    if (up < hi) {
      Neuron& n = network_[static_cast<std::size_t>(up++)];
      n.c[0] -= (a * (n.c[0] - c0)) / kAlphaRadBias;
      n.c[1] -= (a * (n.c[1] - c1)) / kAlphaRadBias;
      n.c[2] -= (a * (n.c[2] - c2)) / kAlphaRadBias;
    }
    if (down > lo) {
      Neuron& n = network_[static_cast<std::size_t>(down--)];
      n.c[0] -= (a * (n.c[0] - c0)) / kAlphaRadBias;
      n.c[1] -= (a * (n.c[1] - c1)) / kAlphaRadBias;
      n.c[2] -= (a * (n.c[2] - c2)) / kAlphaRadBias;
    }
  }
}

void NeuQuant::SetRadiusPowers(int rad, int alpha) {
  for (int i = 0; i < rad; ++i) {
    radiusPower_[static_cast<std::size_t>(i)] = alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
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
    AlterSingle(alpha, winner, c0, c1, c2);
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

// Drops the fraction bits and clamps to bytes.
void NeuQuant::Unbias() {
  for (Neuron& n : network_) {
    for (int& c : n.c) c = std::clamp(c >> kNetBiasShift, 0, 255);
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
      if (network_[static_cast<std::size_t>(j)].c[1] < network_[static_cast<std::size_t>(smallest)].c[1]) {
        smallest = j;
      }
    }
    if (smallest != i) {
      std::swap(network_[static_cast<std::size_t>(i)], network_[static_cast<std::size_t>(smallest)]);
    }
    const int value = network_[static_cast<std::size_t>(i)].c[1];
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
      const Neuron& n = network_[static_cast<std::size_t>(up)];
      const int middleDistance = n.c[1] - c1;
      if (middleDistance >= bestDistance) {
        up = netSize_;
      } else {
        ++up;
        consider(n, std::abs(middleDistance));
      }
    }
    if (down >= 0) {
      const Neuron& n = network_[static_cast<std::size_t>(down)];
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
