// The damaged-save corpus: files made here from a real record (cut short, bytes flipped, ZIP
// headers that lie, values of the wrong type, extreme numbers, broken move lists, archives that
// inflate to far more than they hold, special files) are loaded by the game's own loader. Every
// one is loaded or refused, within the memory and time bounds, and the save that follows is one
// the loader reads back.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include <nlohmann/json.hpp>

#include "heap_meter.h"
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "platform/log.h"
#include "puzzle/move_history.h"
#include "test_support.h"
#include "zip_fields.h"

namespace brevant {
namespace {

// What loading any one file may take: the game's bound is "well under a second and under
// 64 MB"; the time is this thread's CPU time, and sanitizer builds run several times slower.
constexpr std::size_t kMostHeapBytes = 64u * 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr double kMostCpuSeconds = 5.0;
#else
constexpr double kMostCpuSeconds = 1.0;
#endif

using OJson = nlohmann::ordered_json;

// One file of the corpus: bytes to put at the save file's place, or something to make there.
struct Fixture {
  std::string name;
  Bytes bytes;
  std::function<void(const std::filesystem::path& save)> make;  // instead of bytes when set
};

SaveData RealRecord() {
  SaveData d;
  d.version = 19;
  d.holeReset = 2;
  d.launches = 31;
  d.hole = 12;
  d.hints = 7;
  d.timestamp = PackLocalTime(std::chrono::sys_days{std::chrono::year{2026} / 5 / 1});
  d.lastDailiesCompleted = {d.timestamp, d.timestamp};
  for (int i = 0; i < 40; ++i) {
    MoveHistory m;
    m._shapeIndex = i / 10;
    m._direction(i % 10 == 0 ? ShapeMoveDirection::None : ShapeMoveDirection::Forward);
    m._pivot = {static_cast<float>(i % 5) + 0.5f, 0.5f, static_cast<float>(i / 5)};
    m._rot = {90, 0, 0};
    d.campaignMoves.push_back(m.Serialise());
  }
  for (int h = 10; h < 15; ++h) {
    HoleSaveView view{.hole = h,
                      .isDaily = false,
                      .complete = h < 12,
                      .holeBonusesAwarded = h == 10,
                      .hasNoBonusTiles = true,
                      .shrinkPositions = {}};
    for (int p = 0; p < 12; ++p)
      view.shrinkPositions.push_back({static_cast<float>(p), static_cast<float>(-p)});
    d.campaignHoleData.emplace_back(&view);
    d.holesComplete[h] = view.complete;
    d.bonusesAwarded[h] = view.holeBonusesAwarded;
    d.bonusTileCollected[h] = true;
  }
  d.dailyHoleData = LeanHoleData{};
  d.achievementData = {{"DAILY", true}, {"LEVEL10", true}, {"SPARE", false}};
  d.musicVol = 0.6f;
  d.secondsPlayed = 5123.25;
  return d;
}

std::string RealText() { return WriteSaveJson(RealRecord()); }
Bytes Archive(const std::string& text) { return CompressString(text); }

std::vector<Fixture> Truncations() {
  const Bytes good = Archive(RealText());
  std::vector<Fixture> out;
  const std::size_t step = std::max<std::size_t>(1, good.size() / 150);
  for (std::size_t n = 0; n < good.size(); n += step)
    out.push_back({"cut to " + std::to_string(n) + " bytes",
                   Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)),
                   {}});
  for (std::size_t n = 1; n <= 22; ++n)  // every cut inside the end record
    out.push_back({"last " + std::to_string(n) + " bytes cut",
                   Bytes(good.begin(), good.end() - static_cast<std::ptrdiff_t>(n)),
                   {}});
  return out;
}

std::vector<Fixture> ByteFlips() {
  const Bytes good = Archive(RealText());
  std::mt19937 random(20260501);
  std::uniform_int_distribution<std::size_t> at(0, good.size() - 1);
  std::uniform_int_distribution<int> mask(1, 255);
  std::vector<Fixture> out;
  for (int i = 0; i < 500; ++i) {
    Bytes b = good;
    const std::size_t where = at(random);
    b[where] = static_cast<std::uint8_t>(b[where] ^ mask(random));
    out.push_back({"byte " + std::to_string(where) + " flipped", std::move(b), {}});
  }
  return out;
}

std::vector<Fixture> LyingHeaders() {
  const Bytes good = Archive(RealText());
  const std::size_t central = test::CentralEntry(good), end = good.size() - 22;
  struct Field {
    const char* name;
    std::size_t at;
    int width;
  };
  const Field fields[] = {
      {"local version", 4, 2},
      {"local flags", 6, 2},
      {"local method", 8, 2},
      {"local time", 10, 4},
      {"local CRC-32", 14, 4},
      {"local packed size", 18, 4},
      {"local size", 22, 4},
      {"local name length", 26, 2},
      {"local extra length", 28, 2},
      {"central version", central + 6, 2},
      {"central flags", central + 8, 2},
      {"central method", central + 10, 2},
      {"central CRC-32", central + 16, 4},
      {"central packed size", central + 20, 4},
      {"central size", central + 24, 4},
      {"central name length", central + 28, 2},
      {"central extra length", central + 30, 2},
      {"central comment length", central + 32, 2},
      {"central disk", central + 34, 2},
      {"central offset", central + 42, 4},
      {"end disk", end + 4, 2},
      {"end entries here", end + 8, 2},
      {"end entries", end + 10, 2},
      {"end directory size", end + 12, 4},
      {"end directory offset", end + 16, 4},
      {"end comment length", end + 20, 2},
  };
  const std::uint64_t values[] = {0, 1, 2, 8, 0x7F, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF, 12345};
  std::vector<Fixture> out;
  for (const Field& f : fields)
    for (std::uint64_t v : values) {
      Bytes b = good;
      test::PutField(b, f.at, v, f.width);
      out.push_back({std::string(f.name) + " = " + std::to_string(v), std::move(b), {}});
    }
  return out;
}

// The real record as a JSON tree, with `change` applied, archived.
Fixture Edited(const std::string& name, const std::function<void(OJson&)>& change) {
  OJson j = OJson::parse(RealText());
  change(j);
  return {name, Archive(j.dump(1, '\t')), {}};
}

std::vector<Fixture> WrongTypes() {
  const OJson replacements[] = {nullptr,
                                true,
                                1,
                                -1,
                                1.5,
                                "text",
                                OJson::array(),
                                OJson::object(),
                                OJson::array({1, "two"}),
                                OJson{{"a", 1}}};
  std::vector<Fixture> out;
  const OJson real = OJson::parse(RealText());
  for (const auto& [key, value] : real.items())
    for (const OJson& r : replacements)
      out.push_back(Edited(key + " = " + r.dump(), [&, k = key](OJson& j) { j[k] = r; }));
  // Inside the nested records.
  for (const OJson& r : replacements) {
    out.push_back(
        Edited("hole record = " + r.dump(), [&](OJson& j) { j["campaignHoleData"][0] = r; }));
    out.push_back(Edited("shrink position = " + r.dump(),
                         [&](OJson& j) { j["campaignHoleData"][0]["shrinkPositions"][0] = r; }));
    out.push_back(Edited("shrink x = " + r.dump(), [&](OJson& j) {
      j["campaignHoleData"][0]["shrinkPositions"][0]["x"] = r;
    }));
    out.push_back(
        Edited("achievement = " + r.dump(), [&](OJson& j) { j["achievementData"][0] = r; }));
    out.push_back(
        Edited("dictionary value = " + r.dump(), [&](OJson& j) { j["holesComplete"]["10"] = r; }));
    out.push_back(Edited("the whole record = " + r.dump(), [&](OJson& j) { j = r; }));
  }
  return out;
}

std::vector<Fixture> ExtremeNumbers() {
  // As text, so that numbers no double holds reach the reader too.
  const char* numbers[] = {"9223372036854775807",
                           "-9223372036854775808",
                           "18446744073709551615",
                           "18446744073709551616",
                           "2147483648",
                           "-2147483649",
                           "1e39",
                           "-1e39",
                           "1e308",
                           "1e400",
                           "-1e400",
                           "1e-400",
                           "4.9e-324",
                           "0.5",
                           "-0.0",
                           "3.5e38"};
  const std::string text = RealText();
  std::vector<Fixture> out;
  const OJson real = OJson::parse(text);
  for (const auto& [key, value] : real.items()) {
    if (!value.is_number()) continue;
    const std::string member = "\"" + key + "\": " + value.dump();
    const std::size_t at = text.find(member);
    if (at == std::string::npos) continue;
    for (const char* n : numbers) {
      std::string edited = text;
      edited.replace(at, member.size(), "\"" + key + "\": " + n);
      out.push_back({key + " = " + n, Archive(edited), {}});
    }
  }
  // Inside lists, dictionary keys and nested records, where a placeholder is swapped for the text.
  const std::pair<const char*, std::function<void(OJson&)>> places[] = {
      {"a date in the list", [](OJson& j) { j["lastDailiesCompleted"][0] = "NUMBER"; }},
      {"a dictionary key", [](OJson& j) { j["holesComplete"]["NUMBER"] = true; }},
      {"a shrink position",
       [](OJson& j) { j["campaignHoleData"][1]["shrinkPositions"][0]["y"] = "NUMBER"; }},
      {"a hole record's number", [](OJson& j) { j["dailyHoleData"]["hole"] = "NUMBER"; }},
  };
  for (const auto& [where, put] : places) {
    OJson j = real;
    put(j);
    const std::string marked = j.dump(1, '\t');
    for (const char* n : numbers) {
      std::string edited = marked;
      const std::size_t at = edited.find("\"NUMBER\"");
      const bool isKey = std::string(where) == "a dictionary key";
      edited.replace(at, 8, isKey ? "\"" + std::string(n) + "\"" : std::string(n));
      out.push_back({std::string(where) + " = " + n, Archive(edited), {}});
    }
  }
  return out;
}

std::vector<Fixture> MoveLists() {
  const char* moves[] = {
      "",
      "{",
      "null",
      "[]",
      "\"text\"",
      "{\"_shapeIndex\": \"zero\"}",
      "{\"_shapeIndex\": 99999999999}",
      "{\"_pivot\": {\"x\": 1e39}}",
      "{\"_pivot\": {\"x\": 3e38, \"y\": 0.5, \"z\": 0}}",
      "{\"_pivot\": {\"x\": 0.3, \"y\": 0.5, \"z\": 0}}",
      "{\"serialisedDirection\": -2147483648}",
      "{\"_rot\": [1, 2, 3]}",
      "{\"_pivot\": [[[[[[[[[[[[[[[[[[[[0]]]]]]]]]]]]]]]]]]]}",
  };
  std::vector<Fixture> out;
  for (const char* m : moves) {
    out.push_back(
        Edited(std::string("campaign move ") + m, [m](OJson& j) { j["campaignMoves"][3] = m; }));
    out.push_back(Edited(std::string("daily move ") + m,
                         [m](OJson& j) { j["dailyMoves"] = OJson::array({m}); }));
  }
  out.push_back(Edited("10,000 campaign moves", [](OJson& j) {
    for (int i = 0; i < 10'000; ++i) j["campaignMoves"].push_back(j["campaignMoves"][0]);
  }));
  out.push_back(Edited("a move of a million characters",
                       [](OJson& j) { j["campaignMoves"][0] = std::string(1'000'000, 'x'); }));
  out.push_back(Edited("moves that are numbers", [](OJson& j) {
    j["campaignMoves"] = OJson::array({1, 2, 3});
  }));
  return out;
}

// Archives of text far larger than the archive, with true and lying sizes.
std::vector<Fixture> Bombs() {
  std::vector<Fixture> out;
  auto lie = [](const Bytes& b, std::uint32_t size) { return test::ClaimSize(b, size); };
  const Bytes brackets63m = Archive(std::string(63u << 20, '['));
  out.push_back({"63 MB of [ (64 KB archived)", brackets63m, {}});
  out.push_back({"63 MB of [ claiming 1 MB", lie(brackets63m, 1u << 20), {}});
  out.push_back({"63 MB of [ claiming 16 MB", lie(brackets63m, 16u << 20), {}});
  out.push_back({"15 MB of [", Archive(std::string(15u << 20, '[')), {}});
  std::string values = "{\"campaignMoves\": [";
  while (values.size() < (15u << 20)) values += "0,";
  out.push_back({"15 MB of values", Archive(values + "0]}"), {}});
  std::string keys = "{\"version\": 19, \"holesComplete\": {";
  for (int k = 0; k < 100'000; ++k) keys += (k ? ",\"" : "\"") + std::to_string(k) + "\":true";
  out.push_back({"100,000 dictionary keys", Archive(keys + "}}"), {}});
  std::string manyKeys = "{\"version\": 19, \"bonusesAwarded\": {";
  for (int k = 0; k < 240'000; ++k)
    manyKeys += (k ? ",\"" : "\"") + std::to_string(k * 9) + "\":false";
  out.push_back({"240,000 dictionary keys", Archive(manyKeys + "}}"), {}});
  std::string objects = "{\"achievementData\": [";
  for (int k = 0; k < 120'000; ++k)
    objects += (k ? ",{" : "{") + std::string("\"id\":\"A\",\"complete\":true}");
  out.push_back({"120,000 achievements", Archive(objects + "]}"), {}});
  std::string deepUnknown =
      "{\"version\": 19, \"x\": " + std::string(15, '[') + std::string(15, ']') + "}";
  out.push_back({"an unknown key nested 16 deep", Archive(deepUnknown), {}});
  return out;
}

std::vector<Fixture> SpecialFiles() {
  std::vector<Fixture> out;
  out.push_back(
      {"a folder", {}, [](const auto& save) { std::filesystem::create_directory(save); }});
  out.push_back({"a pipe", {}, [](const auto& save) { ::mkfifo(save.c_str(), 0644); }});
  out.push_back({"a link to /dev/zero", {}, [](const auto& save) {
                   std::filesystem::create_symlink("/dev/zero", save);
                 }});
  out.push_back({"a link to /dev/urandom", {}, [](const auto& save) {
                   std::filesystem::create_symlink("/dev/urandom", save);
                 }});
  out.push_back({"a dangling link", {}, [](const auto& save) {
                   std::filesystem::create_symlink(save.string() + ".gone", save);
                 }});
  out.push_back({"a link to itself", {}, [](const auto& save) {
                   std::filesystem::create_symlink(save, save);
                 }});
  out.push_back({"a file one byte past the bound", {}, [](const auto& save) {
                   std::ofstream f(save, std::ios::binary);
                   f.seekp(static_cast<std::streamoff>(kMaxSaveFileBytes));
                   f.put('P');
                 }});
  out.push_back({"8 MB of zeros", Bytes(kMaxSaveFileBytes, 0), {}});
  out.push_back({"no file", {}, [](const auto&) {}});
  return out;
}

struct Outcome {
  LocalReadVerdict verdict;
  bool savingRefused;
};

double ThreadCpuSeconds() {
  rusage use{};
  ::getrusage(RUSAGE_THREAD, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

struct Tally {
  std::map<std::string, int> outcomes;  // how many files ended each way
  std::size_t mostHeapBytes = 0;
  double mostCpuSeconds = 0;
};

// Where the corpus's data folders go: memory, when the system has it, as flushes cost nothing
// there.
std::filesystem::path CorpusParent() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
             ? std::filesystem::path("/dev/shm")
             : std::filesystem::temp_directory_path();
}

// The record the loader makes of the undamaged file.
std::string LoadedRealRecord() {
  test::TempFolder folder(CorpusParent());
  if (!WriteFileAtomically(SaveFilePath(folder.path(), kSaveFileName), Archive(RealText())))
    return {};
  GM gm({folder.path(), nullptr, {}});
  gm.LoadGame();
  return WriteSaveJson(gm.saveData);
}

enum class Damage {
  Bytes,    // damage to the archive's bytes: the checksum lets through only the undamaged text
  Content,  // damage to the text itself
};

// Loads each fixture into a fresh data folder with the game's loader, then saves and reads that
// save back.
Tally LoadEach(const std::vector<Fixture>& corpus, Damage damage = Damage::Content) {
  Log::SetEcho(false);
  Tally tally;
  const std::string whole = damage == Damage::Bytes ? LoadedRealRecord() : std::string();
  for (const Fixture& f : corpus) {
    SCOPED_TRACE(f.name);
    test::TempFolder folder(CorpusParent());
    const std::filesystem::path save = SaveFilePath(folder.path(), kSaveFileName);
    if (f.make) f.make(save);
    else
      std::ofstream(save, std::ios::binary)
          .write(reinterpret_cast<const char*>(f.bytes.data()),
                 static_cast<std::streamsize>(f.bytes.size()));
    struct stat before {};
    const bool existed = ::lstat(save.c_str(), &before) == 0;
    {
      test::HeapMeter::Restart();
      const double cpu = ThreadCpuSeconds();
      GM gm({folder.path(), nullptr, {}});
      gm.LoadGame();
      const double took = ThreadCpuSeconds() - cpu;
      const std::size_t heap = test::HeapMeter::PeakSinceRestart();
      EXPECT_TRUE(gm.isLoaded);
      EXPECT_LT(heap, kMostHeapBytes) << "bytes held at the peak";
      EXPECT_LT(took, kMostCpuSeconds) << "CPU seconds";
      tally.mostHeapBytes = std::max(tally.mostHeapBytes, heap);
      tally.mostCpuSeconds = std::max(tally.mostCpuSeconds, took);
      const Outcome outcome{gm.LastLoadVerdict(), gm.SavingRefused().has_value()};
      if (damage == Damage::Bytes && outcome.verdict == LocalReadVerdict::Read) {
        EXPECT_EQ(WriteSaveJson(gm.saveData), whole)
            << "a damaged archive loaded as another record";
      }
      ++tally.outcomes[outcome.savingRefused                             ? "refused, not saved over"
                       : outcome.verdict == LocalReadVerdict::Read       ? "loaded"
                       : outcome.verdict == LocalReadVerdict::StompedOld ? "stomped as old"
                       : existed                                         ? "refused, kept aside"
                                                                         : "no file"];
      gm.saveData.hole = 21;
      gm.SaveGame(true, false);
      gm.WaitForSaves();
      if (outcome.savingRefused) {
        // Whatever was there is still there, just as it was.
        struct stat after {};
        EXPECT_EQ(::lstat(save.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        continue;
      }
    }
    // The save that followed reads back, as the next start would read it.
    const StoredSave next = ReadStoredSave(save);
    EXPECT_EQ(next.kind, StoredSave::Kind::Text) << next.problem;
    const LocalReadResult read = ReadLocalRecord(next.text);
    EXPECT_EQ(read.verdict, LocalReadVerdict::Read) << read.error;
    EXPECT_EQ(read.record ? read.record->hole : -1, 21);
  }
  return tally;
}

void Summarise(const char* family, const std::vector<Fixture>& corpus, const Tally& tally) {
  std::string line = std::string(family) + ": " + std::to_string(corpus.size()) + " files:";
  for (const auto& [how, n] : tally.outcomes) line += " " + std::to_string(n) + " " + how + ";";
  std::printf("%s at most %.1f MB and %.3f s of CPU for one file\n", line.c_str(),
              static_cast<double>(tally.mostHeapBytes) / (1024 * 1024), tally.mostCpuSeconds);
}

#define CORPUS_TEST(Family, damage)                       \
  TEST(DamagedSaveCorpus, Family) {                       \
    const std::vector<Fixture> corpus = Family();         \
    Summarise(#Family, corpus, LoadEach(corpus, damage)); \
  }

CORPUS_TEST(Truncations, Damage::Bytes)
CORPUS_TEST(ByteFlips, Damage::Bytes)
CORPUS_TEST(LyingHeaders, Damage::Bytes)
CORPUS_TEST(WrongTypes, Damage::Content)
CORPUS_TEST(ExtremeNumbers, Damage::Content)
CORPUS_TEST(MoveLists, Damage::Content)
CORPUS_TEST(Bombs, Damage::Content)
CORPUS_TEST(SpecialFiles, Damage::Content)

TEST(DamagedSaveCorpus, TheUndamagedRecordLoadsWhole) {
  const Tally tally = LoadEach({{"the real record", Archive(RealText()), {}}});
  EXPECT_EQ(tally.outcomes, (std::map<std::string, int>{{"loaded", 1}}));
  test::TempFolder folder(CorpusParent());
  ASSERT_TRUE(WriteFileAtomically(SaveFilePath(folder.path(), kSaveFileName), Archive(RealText())));
  GM gm({folder.path(), nullptr, {}});
  gm.LoadGame();
  SaveData expected = RealRecord();
  expected.undoes = 5;  // every load sets these
  gm.saveData.lastDailyTime = expected.lastDailyTime = {};
  gm.saveData.lastSkipTime = expected.lastSkipTime = {};
  EXPECT_EQ(WriteSaveJson(gm.saveData), WriteSaveJson(expected));
}

}  // namespace
}  // namespace brevant
