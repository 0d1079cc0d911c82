// Parsing the tools' hole arguments and building the chosen hole.
#include "hole_arguments.h"

#include <cstdio>

#include "flow/generation_world.h"
#include "platform/app_paths.h"

namespace brevant::cli {

HoleRange ParseHoleRange(const std::string& text) {
  auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0)
    throw UsageError("a hole range is A-B, got '" + text + "'");
  long long first = ParseInteger(text.substr(0, dash), "range start");
  long long last = ParseInteger(text.substr(dash + 1), "range end");
  if (first < 1 || last < first || last > kMaxHole)
    throw UsageError("a hole range is A-B with 1 <= A <= B <= " + std::to_string(kMaxHole) +
                     ", got '" + text + "'");
  return {static_cast<int>(first), static_cast<int>(last)};
}

DateRange ParseDateRange(const std::string& text) {
  auto dots = text.find("..");
  DateRange r;
  // The separator test must come first, as the substr calls rely on its position; the dates are
  // compared only once both have parsed.
  if (dots == std::string::npos || !ParseCalendarDate(text.substr(0, dots), r.from) ||
      !ParseCalendarDate(text.substr(dots + 2), r.to) || CompareDates(r.from, r.to) > 0)
    throw UsageError("a date range is YYYY-MM-DD..YYYY-MM-DD in order, got '" + text + "'");
  return r;
}

void AddHoleChoice(CLI::App& command, HoleChoice& choice) {
  CLI::Option* hole =
      command
          .add_option_function<std::string>(
              "--hole", [&choice](const std::string& v) { choice.hole = std::stoi(v); },
              "the campaign hole")
          ->type_name("N")
          ->check(command_line::WholeNumber(1, kMaxHole));
  CLI::Option* daily = command
                           .add_option_function<std::string>(
                               "--daily",
                               [&choice](const std::string& v) {
                                 CalendarDate d;
                                 if (ParseCalendarDate(v, d)) choice.daily = d;
                               },
                               "the daily hole of a date")
                           ->type_name("YYYY-MM-DD")
                           ->check(command_line::DateText());
  hole->excludes(daily);
}

// An option whose value a throwing parser reads: its UsageError is the option's refusal, and a
// good value is parsed into `target`.
template <typename T>
CLI::Option* AddParsedOption(CLI::App& command, const std::string& name, T& target,
                             T (*parse)(const std::string&), const char* typeName,
                             const std::string& help) {
  return command
      .add_option_function<std::string>(
          name, [&target, parse](const std::string& v) { target = parse(v); }, help)
      ->type_name(typeName)
      ->check(CLI::Validator(
          [parse](std::string& text) -> std::string {
            try {
              parse(text);
              return {};
            } catch (const UsageError& e) {
              return e.what();
            }
          },
          ""));
}

CLI::Option* AddHoleRange(CLI::App& command, const std::string& name, HoleRange& range,
                          const std::string& help) {
  return AddParsedOption(command, name, range, &ParseHoleRange, "A-B", help);
}

CLI::Option* AddDateRange(CLI::App& command, const std::string& name, DateRange& range,
                          const std::string& help) {
  return AddParsedOption(command, name, range, &ParseDateRange, "FROM..TO", help);
}

void RequireOneHole(const HoleChoice& choice) {
  // Equal flags mean that both were given or neither was.
  if (choice.hole.has_value() == choice.daily.has_value())
    throw UsageError("expected one of --hole N or --daily YYYY-MM-DD");
}

std::unique_ptr<GenerationWorld> MakeContentWorld() {
  std::string error;
  auto world = GenerationWorld::Create(AppPaths::ContentDir(), error);
  if (!world) std::fprintf(stderr, "%s\n", error.c_str());
  return world;
}

Hole* BuildChosenHole(GenerationWorld& world, const HoleChoice& choice) {
  Hole* h =
      choice.hole ? world.BuildCampaignHole(*choice.hole) : world.BuildDailyHole(*choice.daily);
  if (!h) std::fprintf(stderr, "the hole could not be built\n");
  return h;
}

}  // namespace brevant::cli
