// The sound effects of the game, by fixed number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brevant {

enum class SFXType : std::int32_t {
  Empty = 0,
  PIECE_GRABBED = 1,
  PIECE_PLACED = 2,
  PIECE_UNFOLDED = 3,
  PIECE_ERROR = 4,
  UNFOLD_WIN = 5,
  UNFOLD_BONUS = 6,
  UI_BUTTON_DOWN = 7,
  UI_BUTTON_UP = 8,
  UI_SETTINGS_OPEN = 9,
  UI_SETTINGS_CLOSE = 10,
  UI_SETTINGS_SWITCH = 11,
  UNFOLD_UNDO = 12,
  UNFOLD_HINT = 13,
  PIECE_FINISHED = 14,
  UI_NEXTLEVEL = 15,
  UI_TAPBEGIN = 16,
  UI_UPSELL_OPEN = 17,
  UI_UPSELL_CLOSE = 18,
  PIECE_PLACED_LETGO = 19,
  DAILY_UNLOCK_1 = 20,
  DAILY_UNLOCK_2 = 21,
  DAILY_UNLOCK_3 = 22,
  DAILY_UNLOCK_4 = 23,
  DAILY_UNLOCK_5 = 24,
  SKIP = 25,
  UNLOCK_FEATURE = 26,
  EXTRA_PIECES = 27,
  THEME_UNLOCK = 28,
  THEME_SWITCH = 29,
  SWITCH_CAMPAIGN = 30,
  SWITCH_DAILY = 31,
  NEW_UNLOCK_DAILY = 32,
  NEW_UNLOCK_THEMES = 33,
  TUTORIAL_1 = 34,
  TUTORIAL_2 = 35,
  TUTORIAL_3 = 36,
  TUTORIAL_4 = 37,
  TUTORIAL_5 = 38,
  TUTORIAL_6 = 39,
  TUTORIAL_RECURRING = 40,
  TUTORIAL_FINAL = 41,
  SHARE = 42,
  PULSE = 43,
  ARROW_PULSE = 44,
};
inline constexpr int kSFXTypeCount = 45;

// The member's name as written in the code and in content files ("PIECE_GRABBED").
std::string_view ToString(SFXType t);
std::optional<SFXType> ParseSFXType(std::string_view name);

}  // namespace brevant
