// brevant-cli hole / daily: build one campaign hole or the daily hole of a date and print it as a
// map or as JSON.
#include <cstdio>
#include <memory>
#include <string>

#include "command.h"
#include "flow/generation_world.h"
#include "generation/hole_report.h"
#include "hole_arguments.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

int Print(const Hole* h, bool json) {
  if (!h) {
    std::fprintf(stderr, "the hole could not be built\n");
    return 1;
  }
  // The map is printed as it comes; only the JSON gets its final newline here.
  if (json) std::printf("%s\n", HoleJson(*h).dump(2).c_str());
  else std::printf("%s", HoleMap(*h).c_str());
  return 0;
}

CommandRun DefineHole(CLI::App& command) {
  struct Request {
    int hole = 0;
    bool json = false;
  };
  auto request = std::make_shared<Request>();
  command.add_option("N", request->hole, "the campaign hole number")
      ->required()
      ->check(command_line::WholeNumber(1, kMaxHole));
  command.add_flag("--json", request->json, "print the hole's record as JSON");
  return [request] {
    auto world = MakeContentWorld();
    if (!world) return 1;
    return Print(world->BuildCampaignHole(request->hole), request->json);
  };
}

CommandRun DefineDaily(CLI::App& command) {
  struct Request {
    std::string date;
    bool json = false;
  };
  auto request = std::make_shared<Request>();
  command.add_option("YYYY-MM-DD", request->date, "the date of the daily hole")
      ->required()
      ->check(command_line::DateText());
  command.add_flag("--json", request->json, "print the hole's record as JSON");
  return [request] {
    CalendarDate date;
    ParseCalendarDate(request->date, date);
    auto world = MakeContentWorld();
    if (!world) return 1;
    return Print(world->BuildDailyHole(date), request->json);
  };
}

const bool registeredHole = RegisterCommand(
    {"hole", "N [--json]",
     "campaign hole N as a loaded game builds it: a map, or its record as JSON", &DefineHole});
const bool registeredDaily =
    RegisterCommand({"daily", "YYYY-MM-DD [--json]",
                     "the daily hole of a date: a map, or its record as JSON", &DefineDaily});

}  // namespace
}  // namespace brevant::cli
