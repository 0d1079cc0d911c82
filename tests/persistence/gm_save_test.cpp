// Saving: the hole fields, blocked saves, failing writes, and the cloud saved game's throttle,
// commit and load through the scriptable services.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "persistence/save_merge.h"
#include "platform/background_work.h"
#include "platform/local/fake_game_services.h"
#include "platform/local/local_game_services.h"
#include "platform/log.h"
#include "test_support.h"

namespace brevant {
namespace {

// The record on disk once `gm`'s writer has written every save made so far.
std::optional<SaveData> ReadBack(GM& gm) {
  gm.WaitForSaves();
  const auto bytes = ReadWholeFile(gm.SaveDataPath() / "SaveGame.Data");
  if (!bytes) return std::nullopt;
  return ReadSaveJson(UncompressString(*bytes)).record;
}

std::optional<SaveData> CloudRecord(FakeGameServices& fake) {
  auto it = fake.savedGames.find("SaveGame.Data");
  if (it == fake.savedGames.end()) return std::nullopt;
  return ReadSaveJson(UncompressString(it->second)).record;
}

class GmSave : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  GM Make(GameServices* services = nullptr) {
    return GM({folder.path(), services, [this] { return now; }});
  }
  // Advances unscaled time in one-second frames, delivering service answers.
  static void Run(GM& gm, double seconds) {
    for (double t = 0; t < seconds; t += 1.0) gm.Tick(1.0f);
  }
  test::TempFolder folder;
  SystemTime now = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1};
};

TEST_F(GmSave, WritesHolesFromTheLevelAndTheTimestamp) {
  GM gm = Make();
  gm.levelState = [] {
    LevelSaveView v;
    v.campaignHoles = {{.hole = 4,
                        .complete = true,
                        .holeBonusesAwarded = true,
                        .hasNoBonusTiles = false,
                        .shrinkPositions = {{2.5f, 3.5f}}},
                       {.hole = 5, .complete = false, .shrinkPositions = {}}};
    v.dailyHole = HoleSaveView{.hole = 77, .isDaily = true, .shrinkPositions = {{1, 1}}};
    return v;
  };
  gm.saveData.holesComplete[1] = true;  // stale: replaced by the level's holes
  gm.SaveGame(false, false);
  const auto back = ReadBack(gm);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->timestamp, PackDate(LocalTime(now)));
  EXPECT_LT(back->timestamp, 0);
  EXPECT_EQ(back->holesComplete.size(), 2u);
  EXPECT_TRUE(*back->holesComplete.Find(4));
  EXPECT_FALSE(*back->holesComplete.Find(5));
  EXPECT_FALSE(*back->bonusTileCollected.Find(4));
  ASSERT_EQ(back->campaignHoleData.size(), 2u);
  EXPECT_EQ(back->campaignHoleData[0].shrinkPositions,
            (std::vector<SerializedVector2>{SerializedVector2({2, 4})}));
  EXPECT_EQ(back->campaignHoleData[1], LeanHoleData{});  // incomplete: empty
  ASSERT_TRUE(back->dailyHoleData);
  EXPECT_EQ(back->dailyHoleData->hole, 77);
}

TEST_F(GmSave, ASaveInTheRepeatedHourIsStampedWithItsOwnInstant) {
  test::ScopedTimeZone zone("America/New_York");
  GM gm = Make();
  now = std::chrono::sys_days{std::chrono::year{2024} / 11 / 3} + std::chrono::hours(5) +
        std::chrono::minutes(50);
  gm.SaveGame(false, false);
  const std::int64_t daylight = ReadBack(gm)->timestamp;  // 01:50 EDT
  now += std::chrono::minutes(20);
  gm.SaveGame(false, false);
  const std::int64_t standard = ReadBack(gm)->timestamp;  // 01:10 EST, 20 minutes later
  EXPECT_EQ(PackedUtcTicks(standard) - PackedUtcTicks(daylight), 20 * 60 * kTicksPerSecond);
  // The cloud merge sees the later save as the later one.
  SaveData earlier, later;
  earlier.version = later.version = 19;
  earlier.timestamp = daylight;
  later.timestamp = standard;
  EXPECT_EQ(ChooseMergedRecord(earlier, later, now), MergeChoice::TakeCloud);
  EXPECT_EQ(ChooseMergedRecord(later, earlier, now), MergeChoice::KeepLocal);
}

TEST_F(GmSave, KeepsTheLoadedDailyRecordUntilTheDailyHoleIsRebuilt) {
  GM gm = Make();
  bool dailyBuilt = false;
  gm.levelState = [&] {
    LevelSaveView v;
    if (dailyBuilt) v.dailyHole = HoleSaveView{.hole = 90, .isDaily = true, .shrinkPositions = {}};
    return v;
  };
  LeanHoleData solved;
  solved.hole = 88;
  solved.shrinkPositions = {SerializedVector2({3, 4})};
  gm.saveData.dailyHoleData = solved;  // as loaded
  gm.SaveGame(true, false);
  EXPECT_EQ(ReadBack(gm)->dailyHoleData, solved);
  dailyBuilt = true;
  gm.SaveGame(true, false);
  EXPECT_EQ(ReadBack(gm)->dailyHoleData->hole, 90);

  GM fresh = Make();
  fresh.levelState = [] { return LevelSaveView{}; };
  fresh.SaveGame(false, false);  // never loaded a daily: an empty record, not null
  EXPECT_EQ(ReadBack(fresh)->dailyHoleData, LeanHoleData{});
}

TEST_F(GmSave, ASaveAskedForWhileBlockedIsWrittenWhenTheBlockClears) {
  FakeGameServices fake;
  GM gm = Make(&fake);
  gm.SetBlockSave(true);
  gm.saveData.campaignMoves.push_back("move");
  gm.SaveGame(true, true);
  EXPECT_FALSE(std::filesystem::exists(folder / "SaveGame.Data"));
  EXPECT_EQ(fake.opens, 0);
  gm.SetBlockSave(false);
  EXPECT_EQ(ReadBack(gm)->campaignMoves, std::vector<std::string>{"move"});
  EXPECT_EQ(fake.opens, 1);  // the bypass asked for while blocked is kept
  gm.SetBlockSave(true);
  gm.SetBlockSave(false);
  EXPECT_EQ(fake.opens, 1);  // nothing pending: nothing written
}

// Files of this process may not grow past `bytes` while in scope (a full disk, for root too).
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(GmSave, AFailingWriteIsLoggedAndPlayGoesOn) {
  GM gm = Make();
  gm.saveData.hints = 3;
  gm.SaveGame(false, false);
  ASSERT_EQ(ReadBack(gm)->hints, 3);
  {
    ScopedFileSizeLimit full(64);  // far less than an archive
    gm.saveData.hints = 9;
    gm.AddUndo(1);
    gm.WaitForSaves();
  }
  EXPECT_TRUE(Log::Contains("the save file was not written", LogLevel::Error));
  EXPECT_EQ(gm.saveData.undoes, 11);
  EXPECT_EQ(ReadBack(gm)->hints, 3);  // the old file is whole
  EXPECT_EQ(gm.fileIO().LocalSaveCounts().failed, 1);
  gm.AddHints(1);
  EXPECT_EQ(ReadBack(gm)->hints, 10);
  // Nothing of the failed write is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
    ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(GmSave, TheWriterWritesTheNewestSaveAndQuittingWaitsForIt) {
  constexpr int kSaves = 200;
  {
    GM gm = Make();
    gm.saveData.version = 19;  // as after a load
    for (int i = 1; i <= kSaves; ++i) {
      gm.saveData.hole = i;
      gm.SaveGame(false, false);
    }
    gm.WaitForSaves();
    const SaveWriter::Counts counts = gm.fileIO().LocalSaveCounts();
    // Each save was written or gave its place to a newer one before it began; none failed.
    EXPECT_EQ(counts.written + counts.replaced, kSaves);
    EXPECT_GE(counts.written, 1);
    EXPECT_EQ(counts.failed, 0);
    EXPECT_EQ(ReadBack(gm)->hole, kSaves);
    gm.saveData.hole = 999;
    gm.SaveGame(false, false);
    // The GM goes straight after the save: it waits for the writer on its way out.
  }
  GM next = Make();
  next.LoadGame();
  EXPECT_EQ(next.saveData.hole, 999);
}

// Without threads (the browser) a save is on disk when SaveGame returns, with nothing to wait for.
TEST_F(GmSave, WithoutThreadsASaveIsWrittenInPlace) {
  ScopedThreadlessForTesting noThreads;
  GM gm = Make();
  for (int hole : {7, 8}) {
    gm.saveData.hole = hole;
    gm.SaveGame(false, false);
    const auto bytes = ReadWholeFile(gm.SaveDataPath() / "SaveGame.Data");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(ReadSaveJson(UncompressString(*bytes)).record->hole, hole);
  }
  EXPECT_EQ(gm.fileIO().LocalSaveCounts().written, 2);
  EXPECT_EQ(gm.fileIO().LocalSaveCounts().replaced, 0);
}

TEST_F(GmSave, AResetForgetsASaveStillToBeWritten) {
  GM gm = Make();
  for (int i = 0; i < 50; ++i) {
    gm.saveData.hole = i;
    gm.SaveGame(false, false);
  }
  gm.ResetAllGameData();
  // Nothing the writer had in hand brings the file back after the reset deleted it.
  gm.WaitForSaves();
  EXPECT_FALSE(std::filesystem::exists(folder / "SaveGame.Data"));
}

TEST_F(GmSave, CloudSavesAreSpacedThirtySecondsUnlessBypassed) {
  FakeGameServices fake;
  GM gm = Make(&fake);
  const struct {
    double at;  // unscaled seconds since start
    bool bypass;
    int opens;  // total opens after this save
  } steps[] = {
      {5, false, 0},   // within the first 30 s: local only
      {20, true, 1},   // bypass
      {30, true, 2},   // 10 s later, bypass again: both reach the cloud
      {45, false, 2},  // 15 s after the last cloud save
      {61, false, 3}, {70, false, 3},
  };
  for (const auto& s : steps) {
    Run(gm, s.at - gm.UnscaledTime());
    gm.SaveGame(true, s.bypass);
    EXPECT_EQ(fake.opens, s.opens) << s.at;
    gm.WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(folder / "SaveGame.Data"));
  }
  EXPECT_TRUE(Log::Contains("Skipping google play, last save was only 9s ago!"));
  Run(gm, 3);
  gm.WaitForSaves();
  EXPECT_EQ(fake.commits, 3);
  EXPECT_EQ(fake.descriptions["SaveGame.Data"], "Brevant Save Data");
  EXPECT_TRUE(Log::Contains("Save data committed to Google Play: Success"));
  EXPECT_EQ(fake.savedGames["SaveGame.Data"], ReadWholeFile(folder / "SaveGame.Data").value());
}

TEST_F(GmSave, TheLatestCachedBytesAreCommitted) {
  FakeGameServices fake;
  fake.latencyFrames = 3;
  GM gm = Make(&fake);
  gm.saveData.hints = 1;
  gm.SaveGame(true, true);
  gm.saveData.hints = 2;
  gm.SaveGame(true, true);
  Run(gm, 10);
  EXPECT_EQ(fake.commits, 2);
  EXPECT_EQ(CloudRecord(fake)->hints, 2);
}

TEST_F(GmSave, CloudLoadFailuresEndTheLoadSoALaterOneCanStart) {
  const struct {
    const char* name;
    bool failOpen, failRead;
  } cases[] = {
      {"open fails", true, false},
      {"read fails", false, true},
  };
  for (const auto& c : cases) {
    FakeGameServices fake;
    SaveData cloud;
    cloud.version = 19;
    cloud.hole = 12;
    fake.savedGames["SaveGame.Data"] = CompressString(WriteSaveJson(cloud));
    fake.failOpen = c.failOpen;
    fake.failRead = c.failRead;
    GM gm = Make(&fake);
    gm.StartCloudLoad();
    Run(gm, 5);
    EXPECT_FALSE(gm.googleLoaded) << c.name;
    EXPECT_FALSE(gm.fileIO().LoadPending()) << c.name;
    fake.failOpen = fake.failRead = false;
    Log::Clear();
    gm.StartCloudLoad();
    EXPECT_FALSE(Log::Contains("A load callback was already in progress!")) << c.name;
    Run(gm, 5);
    EXPECT_TRUE(gm.googleLoaded) << c.name;
    gm.LoadGame();
    EXPECT_EQ(gm.saveData.hole, 12) << c.name;
  }
}

TEST_F(GmSave, ACommitAnswerDoesNotEndACloudLoadInFlight) {
  FakeGameServices fake;
  fake.latencyFrames = 1;
  GM gm = Make(&fake);
  gm.SaveGame(true, true);  // open answers on the next frame, commit one frame later
  fake.latencyFrames = 4;
  gm.StartCloudLoad();
  Run(gm, 2);
  EXPECT_EQ(fake.commits, 1);
  EXPECT_TRUE(gm.fileIO().LoadPending());
  gm.StartCloudLoad();
  EXPECT_TRUE(Log::Contains("A load callback was already in progress! Ignoring load request.",
                            LogLevel::Error));
  Run(gm, 10);
  EXPECT_TRUE(gm.googleLoaded);
  EXPECT_FALSE(gm.fileIO().LoadPending());
}

TEST_F(GmSave, SignedOutMeansLocalOnly) {
  FakeGameServices fake;
  fake.signedIn = false;
  GM gm = Make(&fake);
  gm.SaveGame(true, true);
  gm.StartCloudLoad();
  Run(gm, 3);
  EXPECT_EQ(fake.opens, 0);
  EXPECT_TRUE(Log::Contains("Cannot load from google play, not authenticated"));
  gm.WaitForSaves();
  EXPECT_TRUE(std::filesystem::exists(folder / "SaveGame.Data"));
  EXPECT_FALSE(gm.googleLoaded);
}

TEST_F(GmSave, TwoDataFoldersSharingOneCloudFolder) {
  test::TempFolder cloud, phone, tablet;
  LocalGameServices servicesA(cloud.path());
  bool signedIn = false;
  servicesA.Authenticate([&](bool ok) { signedIn = ok; });
  GM a({phone.path(), &servicesA, [this] { return now; }});
  a.Tick(1);
  ASSERT_TRUE(signedIn);
  a.LoadGame();
  a.saveData.hole = 30;
  a.SaveGame(true, true);
  for (int i = 0; i < 3; ++i) a.Tick(0.1f);
  EXPECT_EQ(
      ReadWholeFile(cloud / "SaveGame.Data.description"),
      (Bytes{'B', 'r', 'e', 'v', 'a', 'n', 't', ' ', 'S', 'a', 'v', 'e', ' ', 'D', 'a', 't', 'a'}));

  LocalGameServices servicesB(
      cloud.path());  // signed in already: the marker is in the cloud folder
  EXPECT_TRUE(servicesB.IsAuthenticated());
  GM b({tablet.path(), &servicesB, [this] { return now; }});
  b.StartCloudLoad();
  for (int i = 0; i < 3; ++i) b.Tick(0.1f);
  ASSERT_TRUE(b.googleLoaded);
  b.LoadGame();
  EXPECT_EQ(b.saveData.hole, 30);
  EXPECT_TRUE(Log::Contains("Using cloud data"));
}

}  // namespace
}  // namespace brevant
