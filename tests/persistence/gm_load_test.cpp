// Loading the save file: what each kind of file leads to, the version and hole-reset rules,
// the copy kept of an unreadable file, and the cloud merge.
#include <gtest/gtest.h>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "persistence/save_merge.h"
#include "platform/log.h"
#include "test_support.h"

namespace brevant {
namespace {

// Packs a record the way the loader expects it: JSON text, compressed.
Bytes Archive(const SaveData& d) { return CompressString(WriteSaveJson(d)); }

// The 8 hints differ from the 5 of a fresh record, so the hint count after loading tells whether
// the file was used.
SaveData Record(int version, int hole, int holeReset = 2) {
  SaveData d;
  d.version = version;
  d.hole = hole;
  d.holeReset = holeReset;
  d.hints = 8;
  d.campaignMoves = {"m1", "m2"};
  return d;
}

class GmLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    GM::cachedHints = -1;
  }
  void Put(const Bytes& bytes) {
    ASSERT_TRUE(WriteFileAtomically(SaveFilePath(folder.path(), kSaveFileName), bytes));
  }
  test::TempFolder folder;
};

// A file that has content but cannot be read is copied aside. A missing or empty file has nothing
// worth keeping, and a version 18 file is readable but too old, so it is dropped without a copy.
TEST_F(GmLoad, WhatEachFileLeadsTo) {
  // The archive itself is sound but its text breaks off after a key, so unpacking works and
  // parsing fails.
  const Bytes notJson = CompressString("{\"hints\": ");
  const struct {
    const char* name;
    std::optional<Bytes> file;
    LocalReadVerdict verdict;
    bool loadSuccessful;
    int hints;
    bool keptUnreadable;
  } cases[] = {
      {"no file", std::nullopt, LocalReadVerdict::NoData, false, 5, false},
      {"empty file", Bytes{}, LocalReadVerdict::NoData, false, 5, false},
      {"not an archive", Bytes{'h', 'i'}, LocalReadVerdict::NoData, false, 5, true},
      {"archive of broken JSON", notJson, LocalReadVerdict::Unreadable, false, 5, true},
      {"version 18", Archive(Record(18, 4)), LocalReadVerdict::StompedOld, false, 5, false},
      {"version 19", Archive(Record(19, 4)), LocalReadVerdict::Read, true, 8, false},
      {"version 25", Archive(Record(25, 4)), LocalReadVerdict::Read, true, 8, false},
  };
  for (const auto& c : cases) {
    test::TempFolder data;
    if (c.file) {
      ASSERT_TRUE(WriteFileAtomically(SaveFilePath(data.path(), kSaveFileName), *c.file));
    }
    // Without services or a clock the game manager works from the local file alone, and LoadGame
    // finishes within the call, with no scene or frames.
    GM gm({data.path(), nullptr, {}});
    gm.LoadGame();
    EXPECT_TRUE(gm.isLoaded) << c.name;
    EXPECT_EQ(gm.LastLoadVerdict(), c.verdict) << c.name;
    EXPECT_EQ(gm.loadSuccessful, c.loadSuccessful) << c.name;
    EXPECT_EQ(gm.holeLoadSuccessful, c.verdict != LocalReadVerdict::StompedOld) << c.name;
    EXPECT_EQ(gm.saveData.hints, c.hints) << c.name;
    // The version is set to 19 whatever the file said, so a record read as 25 also ends up as 19.
    EXPECT_EQ(gm.saveData.version, 19) << c.name;
    EXPECT_EQ(gm.saveData.undoes, 5) << c.name;
    EXPECT_EQ(gm.saveData.holeReset, 2) << c.name;
    const auto kept = ReadWholeFile(data / "SaveGame.Data.unreadable");
    EXPECT_EQ(kept.has_value(), c.keptUnreadable) << c.name;
    if (kept) {
      EXPECT_EQ(*kept, *c.file) << c.name;
    }
  }
}

TEST_F(GmLoad, UnreadableFileSurvivesTheNextSave) {
  const Bytes junk = {'P', 'K', 3, 4, 'x', 'y'};
  Put(junk);
  GM gm({folder.path(), nullptr, {}});
  gm.LoadGame();
  EXPECT_TRUE(Log::Contains("could not be read", LogLevel::Warning));
  gm.SaveGame(false, false);
  gm.WaitForSaves();
  EXPECT_EQ(ReadWholeFile(folder / "SaveGame.Data.unreadable"), junk);
  EXPECT_TRUE(ReadSaveJson(UncompressString(ReadWholeFile(folder / "SaveGame.Data").value()))
                  .record.has_value());
}

TEST_F(GmLoad, HoleResetRunsOnceForOldMarkers) {
  const struct {
    int holeReset;
    bool resets;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const auto& c : cases) {
    SaveData d = Record(19, 6, c.holeReset);
    d.holesComplete[5] = true;
    d.holesComplete[6] = true;
    d.campaignHoleData = {LeanHoleData{}, LeanHoleData{}, LeanHoleData{}};
    d.campaignHoleData[0].hole = 5;
    d.campaignHoleData[1].hole = 6;
    d.campaignHoleData[2].hole = 6;
    d.dailyMoves = {"d1"};
    d.dailyComplete = true;
    Put(Archive(d));
    Log::Clear();
    GM gm({folder.path(), nullptr, {}});
    gm.LoadGame();
    const SaveData& s = gm.saveData;
    EXPECT_EQ(Log::Contains("Player needs a hole reset!"), c.resets) << c.holeReset;
    EXPECT_EQ(s.campaignMoves.empty(), c.resets);
    EXPECT_EQ(*s.holesComplete.Find(6), !c.resets);
    EXPECT_TRUE(*s.holesComplete.Find(5));
    EXPECT_EQ(s.campaignHoleData.size(),
              c.resets ? 2u : 3u);  // only the first record of hole 6 goes
    EXPECT_EQ(s.dailyMoves.empty(), c.resets);
    EXPECT_EQ(s.dailyComplete, !c.resets);
    EXPECT_EQ(s.holeReset, 2);
  }
}

TEST(SaveMerge, Table) {
  const std::int64_t earlier = PackDate({kUnixEpochTicks + 100 * kTicksPerDay, DateKind::Local});
  const std::int64_t later = PackDate({kUnixEpochTicks + 101 * kTicksPerDay, DateKind::Local});
  // The merge runs on day 101: up to a day ahead is believed, the year 9999 is not.
  const SystemTime now = SystemTime(std::chrono::hours(24 * 101));
  const std::int64_t dayAhead =
      PackDate({kUnixEpochTicks + 101 * kTicksPerDay + 6 * kTicksPerHour, DateKind::Local});
  // 9999-12-31: 3,652,058 days after 0001-01-01.
  const std::int64_t year9999 = PackDate({3'652'058 * kTicksPerDay, DateKind::Local});
  const struct {
    int cloudVersion, localHole, cloudHole;
    std::int64_t localTime, cloudTime;
    MergeChoice choice;
  } cases[] = {
      {19, 5, 6, later, earlier, MergeChoice::TakeCloud},  // further on, though older
      {19, 5, 5, earlier, later, MergeChoice::TakeCloud},  // same hole, saved later
      {19, 5, 5, later, earlier, MergeChoice::KeepLocal},  // same hole, older
      {19, 5, 5, later, later, MergeChoice::KeepLocal},    // same moment
      {19, 6, 5, earlier, later, MergeChoice::KeepLocal},  // behind
      {18, 5, 9, earlier, later, MergeChoice::KeepLocal},  // too old a version
      {20, 5, 9, earlier, later, MergeChoice::TakeCloud},
      // A stamp from the far future wins nothing by itself: the other's real stamp is later.
      {19, 5, 5, year9999, later, MergeChoice::TakeCloud},
      {19, 5, 5, later, year9999, MergeChoice::KeepLocal},
      {19, 5, 5, year9999, year9999, MergeChoice::KeepLocal},
      // A day ahead is a clock a little wrong, still believed.
      {19, 5, 5, earlier, dayAhead, MergeChoice::TakeCloud},
      // Further on wins whatever the stamps say.
      {19, 5, 6, later, year9999, MergeChoice::TakeCloud},
  };
  for (const auto& c : cases) {
    SaveData local = Record(19, c.localHole);
    local.timestamp = c.localTime;
    SaveData cloud = Record(c.cloudVersion, c.cloudHole);
    cloud.timestamp = c.cloudTime;
    EXPECT_EQ(ChooseMergedRecord(local, cloud, now), c.choice)
        << c.cloudVersion << " " << c.localHole << " " << c.cloudHole;
  }
}

// The hints name the source of the result: 9 is the cloud, 8 the local file and 5 a fresh record.
TEST_F(GmLoad, MergeTakesTheWholeCloudRecordOnlyWhenItIsAhead) {
  const struct {
    const char* name;
    int localVersion, localHole, cloudHole;
    bool cloudUnreadable;
    int hints;
  } cases[] = {
      {"cloud ahead", 19, 3, 4, false, 9},
      {"cloud behind", 19, 3, 2, false, 8},
      {"unreadable cloud", 19, 3, 4, true, 8},
      {"old local ignores cloud", 18, 3, 9, false, 5},
  };
  for (const auto& c : cases) {
    Put(Archive(Record(c.localVersion, c.localHole)));
    SaveData cloud = Record(19, c.cloudHole);
    cloud.hints = 9;
    GM gm({folder.path(), nullptr, {}});
    // The cloud text has to arrive before LoadGame, which does the merging. Unreadable text still
    // counts as an answer, so googleLoaded becomes true while the local record is kept.
    gm.OnCompletedGooglePlayLoad(c.cloudUnreadable ? "{not json" : WriteSaveJson(cloud));
    EXPECT_TRUE(gm.googleLoaded);
    gm.LoadGame();
    EXPECT_EQ(gm.saveData.hints, c.hints) << c.name;
  }
}

TEST_F(GmLoad, ResetKeepsAHintStockAboveFive) {
  const struct { int hints, after; } cases[] = {{9, 9}, {6, 6}, {5, 5}, {2, 5}};
  for (const auto& c : cases) {
    SaveData d = Record(19, 3);
    d.hints = c.hints;
    Put(Archive(d));
    ASSERT_TRUE(WriteFileAtomically(SaveFilePath(folder.path(), kLegacyHoleFileName), Bytes{1}));
    bool resetHook = false;
    {
      GM gm({folder.path(), nullptr, {}});
      gm.hooks.onReset = [&] { resetHook = true; };
      gm.LoadGame();
      gm.OnCompletedGooglePlayLoad(WriteSaveJson(Record(19, 50)));
      gm.ResetAllGameData();
      EXPECT_TRUE(gm.fileIO().clouddata["SaveGame.Data"].empty());
    }
    EXPECT_TRUE(resetHook);
    EXPECT_FALSE(std::filesystem::exists(folder / "SaveGame.Data"));
    EXPECT_FALSE(std::filesystem::exists(folder / "HoleData.Data"));
    GM fresh({folder.path(), nullptr, {}});
    fresh.LoadGame();
    EXPECT_EQ(fresh.saveData.hints, c.after) << c.hints;
    EXPECT_EQ(fresh.saveData.hole, 0);
    EXPECT_EQ(GM::cachedHints, c.hints > 5 ? -1 : c.hints);
    GM::cachedHints = -1;
  }
}

// Comparing the whole list checks both the order of the hooks and that none of them runs twice.
// The music hook receives a level in decibels, -24 for a stored volume of 0.5, not the stored
// value itself.
TEST_F(GmLoad, EndOfLoadHooks) {
  SaveData d = Record(19, 3);
  d.musicVol = 0.5f;
  Put(Archive(d));
  GM gm({folder.path(), nullptr, {}});
  std::vector<std::string> order;
  float db = 0;
  gm.hooks.applyLanguage = [&](SaveData&) { order.push_back("language"); };
  gm.hooks.giveAchievements = [&](SaveData&) { order.push_back("achievements"); };
  gm.hooks.applyQuality = [&](const SaveData&) { order.push_back("quality"); };
  gm.hooks.setMusicVolume = [&](float v) {
    order.push_back("music");
    db = v;
  };
  gm.LoadGame();
  EXPECT_EQ(order, (std::vector<std::string>{"language", "achievements", "quality", "music"}));
  EXPECT_FLOAT_EQ(db, -24.0f);
  EXPECT_TRUE(Log::Contains("Load successful: True "));
}

}  // namespace
}  // namespace brevant
