// Measuring built holes and summarising the figures.
#include "analysis/hole_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "generation/lm_generation.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// Measures built holes and turns the figures into text. MeasureHole fills one row from a hole's
// layout, its roll pattern and the solver's report; StatsTable prints the rows as they come, and
// StatsSummary splits them into campaign and daily rows, collects their numbers into columns and
// reads percentiles from those. Roll patterns are compared as plain text. Nothing is kept between
// calls, but the summary relies on the order of its rows.
std::string Letters(const ShapeUnfoldSequence& q) {
  std::string out;
  for (ShapeMoveDirection d : q.directions) out += ToString(d).front();
  return out;
}

// `v` with `decimals` places, right-aligned in `width` characters.
std::string Fixed(double v, int decimals, int width = 0) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, v);
  return text;
}

// The spread of one figure over some rows: 10th, 25th, 50th, 75th and 90th percentiles.
std::string Spread(const std::vector<double>& values, int decimals) {
  std::string out;
  for (double p : {0.10, 0.25, 0.50, 0.75, 0.90})
    out += " " + Fixed(Percentile(values, p), decimals, 7);
  return out;
}

// Parallel columns, one entry a row, all as double so that Percentile can take any of them. The
// two shares are kept in percent: 0.25 becomes 25.
struct Figures {
  std::vector<double> positions, winning, plans, forced, chance;
  void Add(const HoleStats& r) {
    positions.push_back(static_cast<double>(r.solve.positions));
    winning.push_back(static_cast<double>(r.solve.winningLists));
    plans.push_back(static_cast<double>(r.solve.dropPlans));
    forced.push_back(100.0 * r.solve.ForcedShare());
    chance.push_back(100.0 * r.solve.randomWinChance);
  }
};

std::string Distinct(const std::vector<const HoleStats*>& rows) {
  std::set<std::string> patterns;
  for (const HoleStats* r : rows) patterns.insert(r->rollPattern);
  return std::to_string(patterns.size());
}

std::string Percent(double part, double whole) {
  return Fixed(whole > 0 ? 100.0 * part / whole : 0.0, 1);
}

// How many of the rows' shapes follow each sequence, with the shapes in all.
struct SequenceCounts {
  std::map<std::string, int> laid;
  int shapes = 0;
  explicit SequenceCounts(const std::vector<const HoleStats*>& rows) {
    for (const HoleStats* r : rows)
      for (const std::string& q : PatternSequences(r->rollPattern)) {
        ++laid[q];
        ++shapes;
      }
  }
  // The sequences, most laid first (ties in letter order).
  std::vector<std::string> ByShare() const {
    std::vector<std::string> out;
    for (const auto& entry : laid) out.push_back(entry.first);
    std::stable_sort(out.begin(), out.end(), [this](const std::string& a, const std::string& b) {
      return laid.at(a) > laid.at(b);
    });
    return out;
  }
  std::string Share(const std::string& sequence) const {
    auto it = laid.find(sequence);
    return Percent(it == laid.end() ? 0 : it->second, shapes);
  }
};

int OftenWonByChance(const std::vector<const HoleStats*>& rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const HoleStats* r) {
    return r->solve.randomWinChance >= kOftenWonByChance;
  }));
}

// A cell of the sequence table: right-aligned under a sequence's letters.
std::string Cell(const std::string& text) {
  char cell[32];
  std::snprintf(cell, sizeof cell, " %6s", text.c_str());
  return cell;
}

std::string RangeName(const std::vector<const HoleStats*>& part) {
  return std::to_string(part.front()->hole) + "-" + std::to_string(part.back()->hole);
}

}  // namespace

std::string RollPattern(const LMGeneration& level, const Hole& h) {
  std::string out;
  for (size_t i = 0; i < h.shapeOrder.size() && i < h.parUnfoldSequence.size(); ++i) {
    const Shape* t = level.FindLevelShape(h.shapeOrder[i]);
    if (!t) continue;
    const auto& list = level.GetSequenceList(*t, h);
    size_t k = static_cast<size_t>(h.parUnfoldSequence[i]);
    if (!out.empty()) out += ' ';
    out += k < list.size() ? Letters(list[k]) : "?";
  }
  return out;
}

std::vector<std::string> PatternSequences(const std::string& pattern) {
  std::vector<std::string> out;
  for (size_t from = 0; from < pattern.size();) {
    size_t to = std::min(pattern.find(' ', from), pattern.size());
    out.push_back(pattern.substr(from, to - from));
    from = to + 1;
  }
  return out;
}

HoleStats MeasureHole(LMGeneration& level, Hole& hole, const std::string& name,
                      const SolveLimits& limits) {
  HoleStats s;
  s.name = name;
  s.hole = hole.hole;
  s.type = hole.holeType;
  for (int t : hole.palletteUsed) s.palette.push_back(static_cast<ShapeType>(t));
  s.pathLength = static_cast<int>(hole.parPath.size());
  s.distance = hole.distance;
  s.obstacles = static_cast<int>(hole.obstacleGaps.size());
  s.landCells = static_cast<int>(hole.groundPieces.size() + hole.bridgePieces.size());
  s.rollPattern = RollPattern(level, hole);
  s.solve = SolveHole(level, hole, limits);
  return s;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank, with no averaging between neighbours: for five values a share of 0.25 gives
  // ceil(1.25) = 2, the second smallest, and for two values the median is the smaller one. The
  // clamp below keeps a share of 0 from giving rank 0, which has no index.
  double rank = std::ceil(share * static_cast<double>(values.size()));
  size_t i = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
  return values[i];
}

std::string StatsTable(const std::vector<HoleStats>& rows) {
  std::string out;
  char line[512];
  std::snprintf(line, sizeof line, "%-17s %-28s %4s %5s %4s %4s %-17s %9s %8s %6s %7s %7s %8s\n",
                "hole", "palette", "path", "dist", "obst", "land", "rolls", "positions", "winning",
                "plans", "forced%", "random%", "shortest");
  out += line;
  for (const HoleStats& r : rows) {
    std::string palette;
    for (ShapeType t : r.palette)
      palette += (palette.empty() ? "" : ",") + std::string(ToString(t));
    std::string positions = std::to_string(r.solve.positions) + (r.solve.complete ? "" : "+");
    std::snprintf(
        line, sizeof line, "%-17s %-28s %4d %5.1f %4d %4d %-17s %9s %8lld %6lld %7.1f %7.3f %8zu\n",
        r.name.c_str(), palette.c_str(), r.pathLength, static_cast<double>(r.distance), r.obstacles,
        r.landCells, r.rollPattern.c_str(), positions.c_str(),
        static_cast<long long>(r.solve.winningLists), static_cast<long long>(r.solve.dropPlans),
        100.0 * r.solve.ForcedShare(), 100.0 * r.solve.randomWinChance, r.solve.shortest.size());
    out += line;
  }
  return out;
}

std::string StatsSummary(const std::vector<HoleStats>& rows) {
  std::vector<const HoleStats*> campaign, daily;
  for (const HoleStats& r : rows) (r.type == GameType::Daily ? daily : campaign).push_back(&r);
  std::string out;
  int incomplete = 0;
  for (const HoleStats& r : rows) incomplete += r.solve.complete ? 0 : 1;
  if (incomplete > 0)
    out += std::to_string(incomplete) +
           " searches stopped at the position bound (marked +); their counts are lower bounds\n";

  auto section = [&out](const std::string& title, const std::vector<const HoleStats*>& part) {
    if (part.empty()) return;
    Figures f;
    for (const HoleStats* r : part) f.Add(*r);
    out += title + ": " + std::to_string(part.size()) + " holes, " + Distinct(part) +
           " distinct roll patterns\n";
    out += "  percentiles          10th    25th    50th    75th    90th\n";
    out += "  positions        " + Spread(f.positions, 0) + "\n";
    out += "  winning lists    " + Spread(f.winning, 0) + "\n";
    out += "  drop plans       " + Spread(f.plans, 0) + "\n";
    out += "  forced %         " + Spread(f.forced, 1) + "\n";
    out += "  random win %     " + Spread(f.chance, 3) + "\n";
    SequenceCounts counts(part);
    out += "  sequences laid, % of shapes:";
    for (const std::string& q : counts.ByShare()) out += "  " + q + " " + counts.Share(q);
    out += "\n";
    int often = OftenWonByChance(part);
    out += "  won by random play at least " + Fixed(100 * kOftenWonByChance, 0) +
           " % of the time: " + std::to_string(often) + " of " + std::to_string(part.size()) +
           " (" + Percent(often, static_cast<double>(part.size())) + " %)\n";
  };
  section("campaign", campaign);
  if (campaign.size() > 1) {
    // Consecutive holes: n and n + 1 both in the rows.
    int pairs = 0, sharing = 0;
    for (size_t i = 1; i < campaign.size(); ++i) {
      if (campaign[i]->hole != campaign[i - 1]->hole + 1) continue;
      ++pairs;
      if (campaign[i]->rollPattern == campaign[i - 1]->rollPattern) ++sharing;
    }
    out += "  consecutive holes sharing a roll pattern: " + std::to_string(sharing) + " of " +
           std::to_string(pairs) + " (" + Fixed(pairs ? 100.0 * sharing / pairs : 0.0, 1) + " %)\n";
  }
  section("dailies", daily);
  std::map<int, std::vector<const HoleStats*>> years;
  for (const HoleStats* r : daily) years[r->year].push_back(r);
  if (years.size() > 1)
    for (const auto& [year, part] : years) section("dailies of " + std::to_string(year), part);

  std::map<int, std::vector<const HoleStats*>> hundreds;
  for (const HoleStats* r : campaign) hundreds[r->hole / 100].push_back(r);
  if (hundreds.size() > 1) {
    out +=
        "by hundreds         holes patterns  median positions  winning  plans  forced %  random "
        "win %  won by chance %\n";
    for (const auto& [h, part] : hundreds) {
      Figures f;
      for (const HoleStats* r : part) f.Add(*r);
      char line[256];
      std::snprintf(line, sizeof line, "  %-17s %5zu %8s %17.0f %8.0f %6.0f %9.1f %13.3f %16s\n",
                    RangeName(part).c_str(), part.size(), Distinct(part).c_str(),
                    Percentile(f.positions, 0.5), Percentile(f.winning, 0.5),
                    Percentile(f.plans, 0.5), Percentile(f.forced, 0.5), Percentile(f.chance, 0.5),
                    Percent(OftenWonByChance(part), static_cast<double>(part.size())).c_str());
      out += line;
    }
    // The columns in the order of the whole campaign's shares.
    const std::vector<std::string> columns = SequenceCounts(campaign).ByShare();
    out += "sequences laid by hundreds, % of shapes\n  holes            ";
    for (const std::string& q : columns) out += Cell(q);
    out += "\n";
    for (const auto& [h, part] : hundreds) {
      SequenceCounts counts(part);
      out += "  " + RangeName(part) +
             std::string(17 - std::min<size_t>(RangeName(part).size(), 17), ' ');
      for (const std::string& q : columns) out += Cell(counts.Share(q));
      out += "\n";
    }
  }
  return out;
}

}  // namespace brevant
