// Figures of built holes for judging the content: one row per hole (its layout and the solver's
// counts) and a summary of many rows (variety of roll patterns, spread of difficulty).
#pragma once

#include <string>
#include <vector>

#include "analysis/hole_solver.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Hole;
class LMGeneration;

struct HoleStats {
  std::string name;  // "hole 57" or "daily 2026-01-03"
  int hole = 0;
  GameType type = GameType::Campaign;
  int year = 0;                    // a daily's year; 0 for a campaign hole
  std::vector<ShapeType> palette;  // in slot order
  int pathLength = 0;              // tiles of the recorded solution's outline
  float distance = 0;              // from the start marker to the end marker
  int obstacles = 0;               // gaps the obstacle clusters left
  int landCells = 0;               // land tiles and bridges of the hole
  // The sequences the hole's shapes follow, in laying order, e.g. "FRRRF FLLLF FRRRF".
  std::string rollPattern;
  SolveReport solve;
};

// The sequences `h`'s shapes follow, in laying order, as letters ("FRRRF FLFFL FFRFF").
std::string RollPattern(const LMGeneration& level, const Hole& h);
// The sequences of a roll pattern, in laying order: "FRRRF FLFFL" gives FRRRF, FLFFL.
std::vector<std::string> PatternSequences(const std::string& pattern);

// Measures `hole`, built on `level`'s board: its layout and a search of its play.
HoleStats MeasureHole(LMGeneration& level, Hole& hole, const std::string& name,
                      const SolveLimits& limits);

// The value below which `share` of `values` lie (nearest rank); 0 for no values.
double Percentile(std::vector<double> values, double share);

// Random play that wins a hole at least this often leaves the player little to find.
constexpr double kOftenWonByChance = 0.05;

// One line per row under a header.
std::string StatsTable(const std::vector<HoleStats>& rows);
// Distinct roll patterns, consecutive campaign holes that share one, the share of each sequence
// among the shapes laid, the holes that random play wins often, percentiles of the solver's
// figures; then the same figures for each hundred of campaign holes and each year of dailies.
std::string StatsSummary(const std::vector<HoleStats>& rows);

}  // namespace brevant
