// Save record timings: JSON text, ZIP archive and file, for 1,000 moves and 100 hole records, and
// what a save through the game manager costs the frame that asks for it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "platform/log.h"
#include "puzzle/move_history.h"

namespace brevant {
namespace {

SaveData BigRecord() {
  SaveData d;
  d.version = 19;
  d.holeReset = 2;
  for (int i = 0; i < 1000; ++i) {
    MoveHistory m;
    m._shapeIndex = i % 3;
    m.serialisedDirection = i % 5;
    m.serialisedDetachedFace = i % 7;
    m._pivot = {static_cast<float>(i % 17) + 0.5f, 0.5f, -static_cast<float>(i % 11) - 0.5f};
    m._rot = {i % 2 == 0 ? 90.0f : 0.0f, 0, i % 2 == 0 ? 0.0f : -90.0f};
    (i % 2 == 0 ? d.campaignMoves : d.dailyMoves).push_back(m.Serialise());
  }
  for (int h = 0; h < 100; ++h) {
    HoleSaveView view{.hole = h,
                      .isDaily = false,
                      .complete = true,
                      .holeBonusesAwarded = h % 2 == 0,
                      .hasNoBonusTiles = true,
                      .shrinkPositions = {}};
    for (int p = 0; p < 20; ++p)
      view.shrinkPositions.push_back({static_cast<float>(h + p), static_cast<float>(p)});
    d.campaignHoleData.emplace_back(&view);
    d.holesComplete[h] = true;
  }
  return d;
}

const SaveData& Record() {
  static const SaveData record = BigRecord();
  return record;
}

void BM_WriteJson(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WriteSaveJson(Record()));
  state.SetLabel(std::to_string(WriteSaveJson(Record()).size()) + " bytes of text");
}

void BM_ReadJson(benchmark::State& state) {
  const std::string text = WriteSaveJson(Record());
  for (auto _ : state) benchmark::DoNotOptimize(ReadSaveJson(text));
}

void BM_Compress(benchmark::State& state) {
  const std::string text = WriteSaveJson(Record());
  for (auto _ : state) benchmark::DoNotOptimize(CompressString(text));
  state.SetLabel(std::to_string(CompressString(text).size()) + " bytes archived");
}

void BM_Uncompress(benchmark::State& state) {
  const Bytes bytes = CompressString(WriteSaveJson(Record()));
  for (auto _ : state) benchmark::DoNotOptimize(UncompressString(bytes));
}

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / "brevant-bench-save";
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

// The whole save after the record is filled: text, archive, atomic replacement with flushes.
void BM_SaveFile(benchmark::State& state) {
  const auto path = SaveFilePath(BenchFolder(), kSaveFileName);
  for (auto _ : state) {
    if (!WriteFileAtomically(path, CompressString(WriteSaveJson(Record()))))
      state.SkipWithError("write failed");
  }
}

// The whole read: file, archive, text to record.
void BM_LoadFile(benchmark::State& state) {
  const auto path = SaveFilePath(BenchFolder(), kSaveFileName);
  WriteFileAtomically(path, CompressString(WriteSaveJson(Record())));
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadSaveJson(UncompressString(ReadWholeFile(path).value())));
}

// state.range(0) = 0: a record as a player has it (the five holes of the window, no moves yet);
// 1000: the large record above.
SaveData SizedRecord(std::int64_t moves) {
  SaveData d = Record();
  if (moves == 0) {
    d.campaignMoves.clear();
    d.dailyMoves.clear();
    d.campaignHoleData.resize(5);
  }
  return d;
}

// What a save costs the thread that asks for it (the frame): the game manager's SaveGame. The
// archive and the write are the writer thread's.
void BM_GmSaveGameCall(benchmark::State& state) {
  Log::SetEcho(false);
  GM gm({BenchFolder(), nullptr, {}});
  gm.saveData = SizedRecord(state.range(0));
  for (auto _ : state) gm.SaveGame(false, false);
  gm.WaitForSaves();
}

// The same save until it is on disk: the writer's part included.
void BM_GmSaveGameToDisk(benchmark::State& state) {
  Log::SetEcho(false);
  GM gm({BenchFolder(), nullptr, {}});
  gm.saveData = SizedRecord(state.range(0));
  for (auto _ : state) {
    gm.SaveGame(false, false);
    gm.WaitForSaves();
  }
}

BENCHMARK(BM_GmSaveGameCall)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GmSaveGameToDisk)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Uncompress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
