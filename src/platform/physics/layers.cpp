// The project's layer table: the engine's built-in layers and the game's own.
#include "platform/physics/layers.h"

#include <array>

namespace brevant {
namespace {
constexpr std::array<std::string_view, 32> kNames = {"Default",
                                                     "TransparentFX",
                                                     "Ignore Raycast",
                                                     "",
                                                     "Water",
                                                     "UI",
                                                     "",
                                                     "",
                                                     "Shapes",
                                                     "PalletteShapes",
                                                     "Ground",
                                                     "Obstacles",
                                                     "Markers",
                                                     "Background",
                                                     "Capture",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     ""};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return kNames[static_cast<size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask m = 0;
  // An unknown name gives -1, for which Bit() returns 0, so it adds nothing to the mask; "Water"
  // (4) and "UI" (5) give 16 | 32 = 48.
  for (std::string_view n : names) m |= Bit(NameToLayer(n));
  return m;
}

}  // namespace brevant
