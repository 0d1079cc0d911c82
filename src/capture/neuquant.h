// The NeuQuant neural-net colour quantiser (A. Dekker, 1994): a palette for a true-colour image.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace brevant {

// A network of `netSize` neurons trained on packed 3-byte pixels. The three channels are treated
// alike except that the middle one keys the search index, so the caller picks the order (RGB and
// BGR both keep green there) and gets the colour map back in that same order.
class NeuQuant {
 public:
  using Colour = std::array<std::uint8_t, 3>;

  // Trains on every `sampleFactor`th pixel (1 = all of them). netSize is at least 2.
  NeuQuant(std::span<const std::uint8_t> pixels, int netSize, int sampleFactor);

  // The palette, one entry a neuron.
  const std::vector<Colour>& ColorMap() const { return colorMap_; }
  // The palette index of the entry nearest to the colour (sum of channel distances).
  int Map(int c0, int c1, int c2) const;

 private:
  struct Neuron {
    int c[3];
    int index;  // the neuron's palette slot, kept while the neurons are sorted for searching
  };

  void Learn(std::span<const std::uint8_t> pixels, int sampleFactor);
  int Contest(int c0, int c1, int c2);
  template <int Scale>
  void Alter(int i, int amount, int c0, int c1, int c2);
  void AlterNeighbours(int rad, int i, int c0, int c1, int c2);
  void SetRadiusPowers(int rad, int alpha);
  void BuildIndex();

  int netSize_;
  // Training state, one entry a neuron, padded to whole vectors with neurons that never win.
  std::vector<int> channel0_;
  std::vector<int> channel1_;
  std::vector<int> channel2_;
  std::vector<int> bias_;
  std::vector<int> freq_;
  std::vector<int> radiusPower_;
  // Search state: the trained neurons sorted by their middle channel.
  std::vector<Neuron> sorted_;
  std::array<int, 256> searchStart_{};  // first neuron to try for each middle-channel value
  std::vector<Colour> colorMap_;
};

}  // namespace brevant
