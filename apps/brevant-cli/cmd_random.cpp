// brevant-cli random: successive draws of a fresh seeded stream.
#include <climits>
#include <cstdio>

#include "command.h"
#include "generation/seed_random.h"

namespace brevant::cli {
namespace {

int Run(const Args& args) {
  if (args.size() != 4)
    throw UsageError("expected 4 arguments, got " + std::to_string(args.size()));
  auto toInt = [](const std::string& s, const char* what) {
    long long v = ParseInteger(s, what);
    if (v < INT_MIN || v > INT_MAX) throw UsageError(std::string(what) + " is out of range: " + s);
    return static_cast<int>(v);
  };
  int seed = toInt(args[0], "SEED");
  int min = toInt(args[1], "MIN");
  int max = toInt(args[2], "MAX");
  long long count = ParseInteger(args[3], "COUNT");
  if (count < 0) throw UsageError("COUNT must not be negative");
  if (max <= min) throw UsageError("MAX must be greater than MIN");
  SeedRandom r(seed);
  for (long long i = 0; i < count; ++i) std::printf("%d\n", r.GetRandom(min, max));
  return 0;
}

const bool registered =
    RegisterCommand({"random", "SEED MIN MAX COUNT",
                     "COUNT draws of GetRandom(MIN, MAX) from a fresh stream", &Run});

}  // namespace
}  // namespace brevant::cli
