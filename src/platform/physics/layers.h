// Named layers (0..31) and the bit masks built from them, as the project's layer table sets them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace brevant {

using LayerMask = std::uint32_t;

constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class Layers {
 public:
  // -1 for a name the table does not hold.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static constexpr LayerMask Bit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
  }
  static constexpr bool InMask(int layer, LayerMask mask) { return (Bit(layer) & mask) != 0; }
};

}  // namespace brevant
