// The shared language of the puzzle: faces, roll directions, shape kinds, verdicts, grid rules and
// scene names.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/mathf.h"
#include "platform/math/vector.h"

namespace brevant {

// A side of a shape, in the shape's own frame. Stored as a 32-bit integer.
enum class FaceType : std::int32_t {
  Top = 0,
  Bottom = 1,
  Left = 2,
  Right = 3,
  Forward = 4,
  Back = 5,
  None = 6
};

// A roll direction in world space. Stored as a 32-bit integer; None marks a placement.
enum class ShapeMoveDirection : std::int32_t {
  Left = 0,
  Right = 1,
  Forward = 2,
  Back = 3,
  None = 4
};

// clang-format off
// The kind of a shape; stored in save data and hole records, so the numbers are fixed.
enum class ShapeType : std::int32_t {
  Cube = 0, L3 = 1, Rect2 = 2, Rect3 = 3, Rect4 = 4, S3 = 5, L4 = 6, S4 = 7, C3 = 8, C4 = 9,
  Zig5 = 10, Zig6 = 11, T3 = 12, T4 = 13, T2 = 14, CrossSmall = 15, CrossMedium = 16, O3 = 17,
  Weird1 = 18, Weird2 = 19, Weird3 = 20, Weird4 = 21, Weird5 = 22, Weird6 = 23, Weird7 = 24,
};
// clang-format on
constexpr int kShapeTypeCount = 25;

enum class ShapeDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

enum class DirectionStateType : std::int32_t {
  Valid = 0,
  BlockedObstacles = 1,
  BlockedPoints = 2,
  NotAttached = 3
};

enum class GameType : std::int32_t { Campaign = 0, Daily = 1 };

// Animation state of the possible-move markers.
enum class MoveColorState : std::int32_t { FadeUp = 0, FadeDown = 1, Animating = 2 };

// --- Lookup tables ---

// Top<->Bottom, Left<->Right, Forward<->Back; None and anything out of range give Forward.
constexpr FaceType GetOpposite(FaceType f) {
  switch (f) {
    case FaceType::Top:
      return FaceType::Bottom;
    case FaceType::Bottom:
      return FaceType::Top;
    case FaceType::Left:
      return FaceType::Right;
    case FaceType::Right:
      return FaceType::Left;
    case FaceType::Forward:
      return FaceType::Back;
    default:
      return FaceType::Forward;
  }
}

// Left<->Right, Forward<->Back; None and anything out of range give None.
constexpr ShapeMoveDirection GetReverseDirection(ShapeMoveDirection d) {
  switch (d) {
    case ShapeMoveDirection::Left:
      return ShapeMoveDirection::Right;
    case ShapeMoveDirection::Right:
      return ShapeMoveDirection::Left;
    case ShapeMoveDirection::Forward:
      return ShapeMoveDirection::Back;
    case ShapeMoveDirection::Back:
      return ShapeMoveDirection::Forward;
    default:
      return ShapeMoveDirection::None;
  }
}

// Left = -x, Right = +x, Forward = +z, Back = -z, None = zero.
constexpr Vector3 GetDirection(ShapeMoveDirection d) {
  switch (d) {
    case ShapeMoveDirection::Left:
      return {-1, 0, 0};
    case ShapeMoveDirection::Right:
      return {1, 0, 0};
    case ShapeMoveDirection::Forward:
      return {0, 0, 1};
    case ShapeMoveDirection::Back:
      return {0, 0, -1};
    default:
      return {0, 0, 0};
  }
}

// The Euler rotation (degrees) of a roll: a world axis scaled by 90 that turns the top toward d.
constexpr Vector3 GetRotateAmount(ShapeMoveDirection d) {
  switch (d) {
    case ShapeMoveDirection::Left:
      return {0, 0, 90};
    case ShapeMoveDirection::Right:
      return {0, 0, -90};
    case ShapeMoveDirection::Forward:
      return {90, 0, 0};
    case ShapeMoveDirection::Back:
      return {-90, 0, 0};
    default:
      return {0, 0, 0};
  }
}

// The four roll directions in the order the validity pass visits them.
constexpr ShapeMoveDirection kRollDirections[4] = {
    ShapeMoveDirection::Forward, ShapeMoveDirection::Back, ShapeMoveDirection::Left,
    ShapeMoveDirection::Right};

std::string_view ToString(FaceType f);
std::string_view ToString(ShapeMoveDirection d);
std::string_view ToString(ShapeType t);
std::string_view ToString(ShapeDifficulty d);
std::string_view ToString(DirectionStateType s);
std::string_view ToString(GameType g);
// Case-sensitive parse of a ShapeType name; false when unknown.
bool ParseShapeType(std::string_view name, ShapeType& out);

// --- Grid conventions ---

constexpr float kLaidFaceHeight = 0.01f;  // a face laid on the ground rests here
constexpr float kMarkerHeight = 0.01f;    // possible-move markers
constexpr float kTouchesGround = 0.1f;    // a face whose centre is below this touches the ground

// The cell of a world position: x and z rounded half to even, y = 0.
inline Vector3 Flatten(Vector3 p) { return {RoundHalfEven(p.x), 0, RoundHalfEven(p.z)}; }
inline bool SameCell(Vector3 a, Vector3 b) {
  return RoundHalfEven(a.x) == RoundHalfEven(b.x) && RoundHalfEven(a.z) == RoundHalfEven(b.z);
}
// Vector equality of the geometry: squared length of the difference below 1e-10.
inline bool VectorsEqual(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

// --- Scene names ---

inline constexpr std::string_view SHAPES_LAYER = "Shapes";
inline constexpr std::string_view PALLETTE_SHAPES_LAYER = "PalletteShapes";
inline constexpr std::string_view kGroundTag = "Ground";
inline constexpr std::string_view kGridTag = "Grid";
inline constexpr std::string_view kBridgeName = "Bridge";
inline constexpr std::string_view kHideName = "HIDE";

// True for a placeholder face: its object's name contains "HIDE".
inline bool IsPlaceholderName(std::string_view objectName) {
  return objectName.find(kHideName) != std::string_view::npos;
}

}  // namespace brevant
