// Names of the puzzle enumerations, for tools and logs.
#include "puzzle/vocabulary.h"

#include <array>

namespace brevant {
namespace {
constexpr std::array<std::string_view, kShapeTypeCount> kShapeNames = {
    "Cube",   "L3",     "Rect2",  "Rect3",  "Rect4",  "S3",     "L4",         "S4",          "C3",
    "C4",     "Zig5",   "Zig6",   "T3",     "T4",     "T2",     "CrossSmall", "CrossMedium", "O3",
    "Weird1", "Weird2", "Weird3", "Weird4", "Weird5", "Weird6", "Weird7"};
}  // namespace

std::string_view ToString(FaceType f) {
  constexpr std::array<std::string_view, 7> n = {"Top",     "Bottom", "Left", "Right",
                                                 "Forward", "Back",   "None"};
  auto i = static_cast<size_t>(f);
  return i < n.size() ? n[i] : "None";
}

std::string_view ToString(ShapeMoveDirection d) {
  constexpr std::array<std::string_view, 5> n = {"Left", "Right", "Forward", "Back", "None"};
  auto i = static_cast<size_t>(d);
  return i < n.size() ? n[i] : "None";
}

std::string_view ToString(ShapeType t) {
  auto i = static_cast<size_t>(t);
  return i < kShapeNames.size() ? kShapeNames[i] : "Unknown";
}

std::string_view ToString(ShapeDifficulty d) {
  constexpr std::array<std::string_view, 3> n = {"Easy", "Medium", "Hard"};
  auto i = static_cast<size_t>(d);
  return i < n.size() ? n[i] : "Unknown";
}

std::string_view ToString(DirectionStateType s) {
  constexpr std::array<std::string_view, 4> n = {"Valid", "BlockedObstacles", "BlockedPoints",
                                                 "NotAttached"};
  auto i = static_cast<size_t>(s);
  return i < n.size() ? n[i] : "Unknown";
}

// Any value other than Daily reads as Campaign.
std::string_view ToString(GameType g) { return g == GameType::Daily ? "Daily" : "Campaign"; }

// On failure out keeps its old value. "L4" is found at index 6 and gives ShapeType::L4.
bool ParseShapeType(std::string_view name, ShapeType& out) {
  for (size_t i = 0; i < kShapeNames.size(); ++i)
    if (kShapeNames[i] == name) {
      out = static_cast<ShapeType>(i);
      return true;
    }
  return false;
}

}  // namespace brevant
