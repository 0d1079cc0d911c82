// The names of a game controller's controls in scripts.
#include "platform/input/pad_control.h"

#include <utility>

namespace brevant {

std::optional<PadControl> PadControlFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, PadControl> kNames[] = {
      {"A", PadControl::A},
      {"B", PadControl::B},
      {"X", PadControl::X},
      {"Y", PadControl::Y},
      {"Back", PadControl::Back},
      {"Start", PadControl::Start},
      {"LB", PadControl::LeftShoulder},
      {"RB", PadControl::RightShoulder},
      {"Up", PadControl::DpadUp},
      {"Down", PadControl::DpadDown},
      {"Left", PadControl::DpadLeft},
      {"Right", PadControl::DpadRight},
      {"StickUp", PadControl::StickUp},
      {"StickDown", PadControl::StickDown},
      {"StickLeft", PadControl::StickLeft},
      {"StickRight", PadControl::StickRight},
  };
  for (const auto& [n, control] : kNames)
    if (n == name) return control;
  return std::nullopt;
}

}  // namespace brevant
