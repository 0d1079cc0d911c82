// The names of the sound effects.
#include "presentation/sfx_type.h"

#include <array>

namespace brevant {
namespace {

// Converts sound effect types to names and back through one table indexed by the enum's value.
// Both directions rely on position alone, so the order here must match the numbers in SFXType, and
// a new effect needs its name at the same place.
constexpr std::array<std::string_view, kSFXTypeCount> kNames = {
    "Empty",
    "PIECE_GRABBED",
    "PIECE_PLACED",
    "PIECE_UNFOLDED",
    "PIECE_ERROR",
    "UNFOLD_WIN",
    "UNFOLD_BONUS",
    "UI_BUTTON_DOWN",
    "UI_BUTTON_UP",
    "UI_SETTINGS_OPEN",
    "UI_SETTINGS_CLOSE",
    "UI_SETTINGS_SWITCH",
    "UNFOLD_UNDO",
    "UNFOLD_HINT",
    "PIECE_FINISHED",
    "UI_NEXTLEVEL",
    "UI_TAPBEGIN",
    "UI_UPSELL_OPEN",
    "UI_UPSELL_CLOSE",
    "PIECE_PLACED_LETGO",
    "DAILY_UNLOCK_1",
    "DAILY_UNLOCK_2",
    "DAILY_UNLOCK_3",
    "DAILY_UNLOCK_4",
    "DAILY_UNLOCK_5",
    "SKIP",
    "UNLOCK_FEATURE",
    "EXTRA_PIECES",
    "THEME_UNLOCK",
    "THEME_SWITCH",
    "SWITCH_CAMPAIGN",
    "SWITCH_DAILY",
    "NEW_UNLOCK_DAILY",
    "NEW_UNLOCK_THEMES",
    "TUTORIAL_1",
    "TUTORIAL_2",
    "TUTORIAL_3",
    "TUTORIAL_4",
    "TUTORIAL_5",
    "TUTORIAL_6",
    "TUTORIAL_RECURRING",
    "TUTORIAL_FINAL",
    "SHARE",
    "PULSE",
    "ARROW_PULSE",
};

}  // namespace

std::string_view ToString(SFXType t) {
  auto i = static_cast<size_t>(t);
  // A negative value turns into a huge size_t, so this one comparison refuses both ends of the
  // range.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<SFXType> ParseSFXType(std::string_view name) {
  // The match is exact, including case: "PIECE_PLACED" is found at index 2 and becomes value 2.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SFXType>(i);
  return std::nullopt;
}

}  // namespace brevant
