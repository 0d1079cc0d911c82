// How long the game's loader takes over each file of the damaged-save corpus: the slowest file of
// each family, against the game's aim of well under a second for any save file it meets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "persistence/damaged_save_corpus.h"
#include "persistence/gm.h"
#include "platform/log.h"

namespace brevant {
namespace {

// Loads every file of the family once an iteration, each from a fresh data folder, and reports
// the slowest file's load.
void LoadFamily(benchmark::State& state, std::vector<test::Fixture> (*family)()) {
  Log::SetEcho(false);
  const std::vector<test::Fixture> corpus = family();
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("brevant-bench-corpus-" + std::to_string(std::random_device{}()));
  double slowest = 0;
  std::string slowestName;
  for (auto _ : state) {
    for (const test::Fixture& f : corpus) {
      state.PauseTiming();
      std::filesystem::remove_all(root);
      std::filesystem::create_directories(root);
      const std::filesystem::path save = SaveFilePath(root, kSaveFileName);
      if (f.make) f.make(save);
      else
        std::ofstream(save, std::ios::binary)
            .write(reinterpret_cast<const char*>(f.bytes.data()),
                   static_cast<std::streamsize>(f.bytes.size()));
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      GM gm({root, nullptr, {}});
      gm.LoadGame();
      const double took =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (took > slowest) slowest = took, slowestName = f.name;
    }
  }
  std::filesystem::remove_all(root);
  state.counters["files"] = static_cast<double>(corpus.size());
  state.counters["slowest_s"] = slowest;
  state.SetLabel("slowest: " + slowestName + (slowest < 1.0 ? " (under 1 s)" : " (OVER 1 s)"));
}

BENCHMARK_CAPTURE(LoadFamily, Truncations, test::Truncations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, ByteFlips, test::ByteFlips)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, LyingHeaders, test::LyingHeaders)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, WrongTypes, test::WrongTypes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, ExtremeNumbers, test::ExtremeNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, MoveLists, test::MoveLists)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, Bombs, test::Bombs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFamily, SpecialFiles, test::SpecialFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
