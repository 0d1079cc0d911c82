// The hole arguments the tools take: one campaign hole or daily ("--hole N", "--daily D"), hole
// ranges "A-B" and date ranges "FROM..TO"; and building the chosen hole.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "command.h"
#include "generation/calendar_date.h"

namespace brevant {
class GenerationWorld;
class Hole;
}  // namespace brevant

namespace brevant::cli {

constexpr long long kMaxHole = 1000000;

struct HoleRange {
  int first = 0, last = -1;
};
// "A-B" with 1 <= A <= B <= kMaxHole; throws UsageError otherwise.
HoleRange ParseHoleRange(const std::string& text);

struct DateRange {
  CalendarDate from, to;
};
// "YYYY-MM-DD..YYYY-MM-DD" in order; throws UsageError otherwise.
DateRange ParseDateRange(const std::string& text);

// One hole: a campaign hole or the daily of a date.
struct HoleChoice {
  std::optional<int> hole;
  std::optional<CalendarDate> daily;
};
// Declares "--hole N" (N from 1 to kMaxHole) and "--daily YYYY-MM-DD" on a command, which fill
// `choice` and exclude each other.
void AddHoleChoice(CLI::App& command, HoleChoice& choice);
// Throws UsageError unless exactly one of the two was given.
void RequireOneHole(const HoleChoice& choice);
// Declares a hole range option ("--holes A-B") or a date range option on a command.
CLI::Option* AddHoleRange(CLI::App& command, const std::string& name, HoleRange& range,
                          const std::string& help);
CLI::Option* AddDateRange(CLI::App& command, const std::string& name, DateRange& range,
                          const std::string& help);

// The generation world of the shipped content; null, with the reason on stderr, when it cannot
// be read.
std::unique_ptr<GenerationWorld> MakeContentWorld();
// The chosen hole built as the game builds it; null, with a line on stderr, when it cannot be.
Hole* BuildChosenHole(GenerationWorld& world, const HoleChoice& choice);

}  // namespace brevant::cli
