// brevant-cli hole / daily: build one campaign hole or the daily hole of a date and print it as a
// map or as JSON.
#include <cstdio>
#include <memory>
#include <string>

#include "command.h"
#include "generation/generation_world.h"
#include "generation/hole_report.h"
#include "hole_arguments.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

bool JsonFlag(const Args& args) {
  if (args.size() == 1) return false;
  if (args.size() == 2 && args[1] == "--json") return true;
  throw UsageError("expected one argument and an optional --json");
}

int Print(const Hole* h, bool json) {
  if (!h) {
    std::fprintf(stderr, "the hole could not be built\n");
    return 1;
  }
  if (json) std::printf("%s\n", HoleJson(*h).dump(2).c_str());
  else std::printf("%s", HoleMap(*h).c_str());
  return 0;
}

int RunHole(const Args& args) {
  if (args.empty()) throw UsageError("expected a hole number");
  bool json = JsonFlag(args);
  long long n = ParseInteger(args[0], "hole number");
  if (n < 1 || n > 1000000)
    throw UsageError("the hole number must be from 1 to 1000000, got " + args[0]);
  auto world = MakeContentWorld();
  if (!world) return 1;
  return Print(world->BuildCampaignHole(static_cast<int>(n)), json);
}

int RunDaily(const Args& args) {
  if (args.empty()) throw UsageError("expected a date YYYY-MM-DD");
  bool json = JsonFlag(args);
  CalendarDate date;
  if (!ParseCalendarDate(args[0], date))
    throw UsageError("not a date YYYY-MM-DD: '" + args[0] + "'");
  auto world = MakeContentWorld();
  if (!world) return 1;
  return Print(world->BuildDailyHole(date), json);
}

const bool registeredHole = RegisterCommand(
    {"hole", "N [--json]",
     "campaign hole N as a loaded game builds it: a map, or its record as JSON", &RunHole});
const bool registeredDaily =
    RegisterCommand({"daily", "YYYY-MM-DD [--json]",
                     "the daily hole of a date: a map, or its record as JSON", &RunDaily});

}  // namespace
}  // namespace brevant::cli
