// What a hostile file costs the game to refuse: the time and the peak memory of each hostile kind
// (decompression bombs among the pictures, giant friends lists, devices and giants in a file's
// place, damaged frames and JSON), against the aim of at most 64 MB and 1 s for any of them.
// Memory is the process's peak resident size over the refusal (Linux's VmHWM, reset before each).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "capture/frame_file.h"
#include "hostile/hostile_corpus.h"
#include "persistence/test_support.h"
#include "platform/local/file_notifications.h"
#include "platform/local/local_game_services.h"
#include "platform/log.h"
#include "platform/outside_file.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/picture_texture.h"

namespace brevant {
namespace {

// The resident size in kB, or its peak since the last ResetPeak ("VmHWM").
long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs `refuse` once an iteration and reports its slowest time and its largest peak above the
// resident size it started from.
void Measure(benchmark::State& state, const std::function<void()>& refuse) {
  Log::SetEcho(false);
  double slowest = 0;
  long peakKb = 0;
  for (auto _ : state) {
    ResetPeak();
    const long before = StatusKb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    refuse();
    slowest = std::max(
        slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peakKb = std::max(peakKb, StatusKb("VmHWM:") - before);
  }
  state.counters["slowest_s"] = slowest;
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
  const bool within = slowest <= 1.0 && peakKb <= 64 * 1024;
  state.SetLabel(within ? "within 64 MB and 1 s" : "OVER 64 MB or 1 s");
}

// A cloud folder whose friends each name a picture; `pictures` says what each picture is.
void FriendsLoad(benchmark::State& state, int friends, const test::HostileBytes& picture) {
  test::TempFolder cloud;
  std::ofstream(cloud / "signed-in");
  std::filesystem::create_directories(cloud / "pictures");
  test::WriteHostileBytes(cloud / "pictures" / "p.png", picture);
  std::string list;
  for (int i = 0; i < friends; ++i)
    list += "friend-" + std::to_string(i) + "\tFriend " + std::to_string(i) + "\tp.png\n";
  std::ofstream(cloud / "friends.txt") << list;
  Measure(state, [&] {
    LocalGameServices services(cloud.path());
    services.LoadFriends({});
    services.Pump();
    benchmark::DoNotOptimize(services.Friends().size());
  });
}

void PictureBomb(benchmark::State& state) {
  // The 900 MB bomb behind a 512 x 512 header: a file of under 1 MiB.
  const test::HostileBytes bomb = test::PngBomb(512, 512, 900ull << 20);
  Measure(state, [&] {
    std::string error;
    benchmark::DoNotOptimize(DecodePicture(bomb, "bomb", error));
  });
  state.counters["file_KB"] = static_cast<double>(bomb.size()) / 1024;
}
BENCHMARK(PictureBomb)->Unit(benchmark::kMillisecond)->Iterations(3);

void FiveBombFriends(benchmark::State& state) {
  FriendsLoad(state, 5, test::PngBomb(512, 512, 900ull << 20));
}
BENCHMARK(FiveBombFriends)->Unit(benchmark::kMillisecond)->Iterations(3);

void EightyThousandFriends(benchmark::State& state) {
  // Each names a small picture: the list is cut at the bound, the pictures at their budget.
  FriendsLoad(state, 80000, test::PngBomb(64, 64, 64 * 257 * 4));
}
BENCHMARK(EightyThousandFriends)->Unit(benchmark::kMillisecond)->Iterations(3);

void SpecialFileInPlace(benchmark::State& state, std::size_t which, OutsideFileKind kind) {
  test::TempFolder folder;
  const test::HostileFile f = test::SpecialFiles()[which];
  f.make(folder / "file");
  state.SetLabel(f.name);
  Measure(state, [&] { benchmark::DoNotOptimize(ReadOutsideFile(folder / "file", kind)); });
}
BENCHMARK_CAPTURE(SpecialFileInPlace, PipeAsPreferences, 0, OutsideFileKind::Preferences)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(SpecialFileInPlace, DevZeroAsContent, 3, OutsideFileKind::Content)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(SpecialFileInPlace, UrandomAsFriends, 4, OutsideFileKind::ServiceList)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(SpecialFileInPlace, SparseGiantAsFont, 6, OutsideFileKind::Font)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void ReadWithFile(benchmark::State& state, const test::HostileFile& f,
                  const std::function<void(const std::filesystem::path&)>& read) {
  test::TempFolder folder;
  f.make(folder / "file");
  Measure(state, [&] { read(folder / "file"); });
}

void DeepPreferences(benchmark::State& state) {
  // Nested arrays up to the preferences' bound.
  const std::size_t depth = MaxFileBytes(OutsideFileKind::Preferences) / 2;
  ReadWithFile(state, test::TextFile("deep", std::string(depth, '[') + std::string(depth, ']')),
               [](const std::filesystem::path& p) { Preferences prefs(p); });
}
BENCHMARK(DeepPreferences)->Unit(benchmark::kMillisecond)->Iterations(3);

void RemindersAtTheBound(benchmark::State& state) {
  std::string list = "[";
  const std::string entry = R"({"code": 1, "due": 99999999999999, "title": 7},)";
  while (list.size() + entry.size() < MaxFileBytes(OutsideFileKind::Reminders) - 2) list += entry;
  list += "{}]";
  ReadWithFile(state, test::TextFile("reminders", list), [](const std::filesystem::path& p) {
    std::string error;
    benchmark::DoNotOptimize(ReadReminderSchedule(p, error));
  });
}
BENCHMARK(RemindersAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);

void HostileFrame(benchmark::State& state, const std::string& header) {
  test::HostileBytes ppm(header.begin(), header.end());
  ppm.resize(ppm.size() + (8 << 20), 0x55);
  ReadWithFile(state, test::BytesFile("frame", ppm),
               [](const std::filesystem::path& p) { benchmark::DoNotOptimize(ReadFrameFile(p)); });
}
BENCHMARK_CAPTURE(HostileFrame, TwentyDigitSize, std::string("P6 99999999999999999999 8 255\n"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(HostileFrame, SixteenBitTooLarge, std::string("P6 8192 2048 65535\n"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(HostileFrame, ShortPixels, std::string("P6 4000 4000 255\n"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
