// brevant-cli random: successive draws of a fresh seeded stream.
#include <climits>
#include <cstdio>
#include <memory>

#include "command.h"
#include "generation/seed_random.h"

namespace brevant::cli {
namespace {

CommandRun Define(CLI::App& command) {
  struct Request {
    int seed = 0, min = 0, max = 0;
    long long count = 0;
  };
  auto r = std::make_shared<Request>();
  const auto anyInt = command_line::WholeNumber(INT_MIN, INT_MAX);
  command.add_option("SEED", r->seed, "the stream's seed")->required()->check(anyInt);
  command.add_option("MIN", r->min, "the smallest draw")->required()->check(anyInt);
  command.add_option("MAX", r->max, "one past the largest draw")->required()->check(anyInt);
  command.add_option("COUNT", r->count, "how many draws")
      ->required()
      ->check(command_line::WholeNumber(0, LLONG_MAX));
  return [r] {
    if (r->max <= r->min) throw UsageError("MAX must be greater than MIN");
    SeedRandom random(r->seed);
    for (long long i = 0; i < r->count; ++i) std::printf("%d\n", random.GetRandom(r->min, r->max));
    return 0;
  };
}

const bool registered =
    RegisterCommand({"random", "SEED MIN MAX COUNT",
                     "COUNT draws of GetRandom(MIN, MAX) from a fresh stream", &Define});

}  // namespace
}  // namespace brevant::cli
