// The damaged-save corpus (damaged_save_corpus.h: a real record cut short, bytes flipped, ZIP
// headers that lie, values of the wrong type, extreme numbers, broken move lists, archives that
// inflate to far more than they hold, special files) loaded by the game's own loader. Every
// one is loaded or refused, within the bounds on memory and work, and the save that follows is one
// the loader reads back.
#include "damaged_save_corpus.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "heap_meter.h"
#include "load_work_meter.h"
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "platform/log.h"
#include "test_support.h"

namespace brevant {
namespace {

// What loading any one file may take: under 64 MB held at once; reading the save file once, up
// to its bound and a byte past it, besides a few small files; one ZIP entry opened and no more
// inflated out of it than the text's bound and the byte that shows the entry goes on. (How long a
// load takes is measured by bench_damaged_saves.)
constexpr std::size_t kMostHeapBytes = 64u * 1024 * 1024;
constexpr std::uint64_t kMostBytesRead = kMaxSaveFileBytes + 1 + 256 * 1024;
constexpr std::uint64_t kMostEntriesOpened = 1;
constexpr std::uint64_t kMostBytesInflated = kMaxSaveTextBytes + 1;

using test::Archive;
using test::Fixture;
using test::RealRecord;
using test::RealText;

struct Outcome {
  LocalReadVerdict verdict;
  // Taken before the test saves, and decides which checks follow: the old file is untouched, or a
  // new save can be read back.
  bool savingRefused;
};

struct Tally {
  std::map<std::string, int> outcomes;  // how many files ended each way
  std::size_t mostHeapBytes = 0;
  test::LoadWork mostWork;
};

// Where the corpus's data folders go: memory, when the system has it, as flushes cost nothing
// there.
std::filesystem::path CorpusParent() {
  // With an error code, is_directory returns false for a missing path instead of throwing, and the
  // system's temporary folder is used.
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

// Decides how strict LoadEach is about a file that loads: Content damage may rightly give a record
// with other values, so only Bytes demands the whole one.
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
      const test::LoadWorkMeter meter;
      GM gm({folder.path(), nullptr, {}});
      gm.LoadGame();
      const test::LoadWork work = meter.Done();
      const std::size_t heap = test::HeapMeter::PeakSinceRestart();
      EXPECT_TRUE(gm.isLoaded);
      EXPECT_LT(heap, kMostHeapBytes) << "bytes held at the peak";
      EXPECT_LE(work.bytesRead, kMostBytesRead) << "bytes read";
      EXPECT_LE(work.entriesOpened, kMostEntriesOpened) << "ZIP entries opened";
      EXPECT_LE(work.bytesInflated, kMostBytesInflated) << "bytes inflated";
      tally.mostHeapBytes = std::max(tally.mostHeapBytes, heap);
      tally.mostWork.bytesRead = std::max(tally.mostWork.bytesRead, work.bytesRead);
      tally.mostWork.entriesOpened = std::max(tally.mostWork.entriesOpened, work.entriesOpened);
      tally.mostWork.bytesInflated = std::max(tally.mostWork.bytesInflated, work.bytesInflated);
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
  std::printf(
      "%s at most %.1f MB held, %llu bytes read, %llu entries opened and %llu bytes inflated for "
      "one file\n",
      line.c_str(), static_cast<double>(tally.mostHeapBytes) / (1024 * 1024),
      static_cast<unsigned long long>(tally.mostWork.bytesRead),
      static_cast<unsigned long long>(tally.mostWork.entriesOpened),
      static_cast<unsigned long long>(tally.mostWork.bytesInflated));
}

#define CORPUS_TEST(Family, damage)                       \
  TEST(DamagedSaveCorpus, Family) {                       \
    const std::vector<Fixture> corpus = test::Family();   \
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
  // Comparing the whole map also rules out a second outcome, not just a missing "loaded".
  EXPECT_EQ(tally.outcomes, (std::map<std::string, int>{{"loaded", 1}}));
  test::TempFolder folder(CorpusParent());
  ASSERT_TRUE(WriteFileAtomically(SaveFilePath(folder.path(), kSaveFileName), Archive(RealText())));
  // LoadEach does not hand back its GM, so the record is loaded once more to compare its members.
  GM gm({folder.path(), nullptr, {}});
  gm.LoadGame();
  SaveData expected = RealRecord();
  expected.undoes = 5;  // every load sets these
  // Both times are cleared on both sides, so they cannot decide the comparison.
  gm.saveData.lastDailyTime = expected.lastDailyTime = {};
  gm.saveData.lastSkipTime = expected.lastSkipTime = {};
  // Comparing the written text covers all the members that a save holds in one check, including
  // lists and nested records.
  EXPECT_EQ(WriteSaveJson(gm.saveData), WriteSaveJson(expected));
}

}  // namespace
}  // namespace brevant
