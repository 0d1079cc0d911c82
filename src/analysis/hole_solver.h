// An exhaustive search of a built hole's play from its start: every drop a drag can make on every
// offered tile, every open roll, in every palette order, played through the puzzle's own rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Hole;
class LMGeneration;

// One move of a move list: a drop of a palette shape, or a roll of the shape on the board.
struct SolverMove {
  bool drop = false;
  // A drop: the palette slot, the offered tile and the contact point of the shape's bottom that the
  // finger set on it (cells relative to the hole's start tile).
  int slot = -1;
  ShapeType shape = ShapeType::Cube;
  int spotX = 0, spotZ = 0;
  int contact = 0;
  // A roll.
  ShapeMoveDirection direction = ShapeMoveDirection::None;
};

// The move in the words of brevant-cli play: "drop 1 0 5" (with " contact 2" when the finger is
// not on the first contact point) or "roll forward".
std::string MoveText(const SolverMove& m);

struct SolveLimits {
  std::int64_t maxPositions = 20'000'000;  // the search stops once it has visited this many
};

struct SolveReport {
  std::int64_t positions = 0;        // positions visited, the hole's start included
  std::int64_t movePositions = 0;    // positions that offer at least one legal move
  std::int64_t forcedPositions = 0;  // positions that offer exactly one
  std::int64_t winningLists = 0;     // move lists from the start that solve the hole
  std::int64_t dropPlans = 0;        // distinct drop sequences (shape, tile, contact) among them
  std::int64_t deadEnds = 0;         // positions with no legal move that do not solve the hole
  // The chance that a player who picks every move at random among the legal ones solves the
  // hole: the lower, the harder the hole is to stumble through.
  double randomWinChance = 0;
  bool complete = true;              // false when the bound on positions stopped the search
  std::vector<SolverMove> shortest;  // a winning list with the fewest moves; empty when none

  // Forced positions as a share of the positions that offer a move (0 when none does).
  double ForcedShare() const;
};

// Searches `hole`, which must be built on `level`'s board. Palette shapes are copies of the scene's
// templates made for the search and removed after it; the board is left as it was. Two slots of
// the same kind are one choice: either drop leaves the same board. Drops that put the shape in
// the same place from two tiles are one move.
SolveReport SolveHole(LMGeneration& level, Hole& hole, const SolveLimits& limits = {});

}  // namespace brevant
