// One recorded move of the current hole, and its stored text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Shape;

// A placement or a roll. The direction and the landed face are kept as the numbers of their
// ShapeMoveDirection and FaceType values, which is how they are stored.
struct MoveHistory {
  Shape* _shape = nullptr;  // in memory only; found again from _shapeIndex after loading
  int _shapeIndex = 0;
  int serialisedDirection = 0;
  int serialisedDetachedFace = 0;
  Vector3 _pivot;  // relative to the hole's start position
  Vector3 _rot;

  ShapeMoveDirection _direction() const {
    return static_cast<ShapeMoveDirection>(serialisedDirection);
  }
  void _direction(ShapeMoveDirection d) { serialisedDirection = static_cast<int>(d); }
  FaceType _detatchedFace() const { return static_cast<FaceType>(serialisedDetachedFace); }
  void _detatchedFace(FaceType f) { serialisedDetachedFace = static_cast<int>(f); }

  // The compact JSON text of the move (no spaces, no type hints).
  std::string Serialise() const;
  // Reads a move back; the shape reference is left empty for the caller. Logs and returns
  // nothing when the text is not a move.
  static std::optional<MoveHistory> Deserialise(std::string_view text);
};

}  // namespace brevant
