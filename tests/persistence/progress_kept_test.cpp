// A save the disk will not take is kept and tried again until it lands: with the next save, every
// few seconds of play, and once more as the game manager goes; the player is told once while
// progress is not kept. The disk's refusal is real: a file-size limit on this process makes every
// write past a few bytes fail, as a full disk does, without privileges.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "platform/background_work.h"
#include "platform/local/atomic_file.h"
#include "platform/local/fake_native_bridge.h"
#include "platform/log.h"
#include "test_support.h"

namespace brevant {
namespace {

// While one lives, no file of this process may grow past a few bytes: writes fail with EFBIG.
class DiskFull {
 public:
  DiskFull() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~DiskFull() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit saved_{};
};

int HoleOnDisk(const std::filesystem::path& folder) {
  const auto bytes = ReadWholeFile(folder / kSaveFileName);
  if (!bytes) return -1;
  const SaveReadResult read = ReadSaveJson(UncompressString(*bytes));
  return read.record ? read.record->hole : -1;
}

class ProgressKept : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    if (!GetParam()) threadless_.emplace();
  }
  std::unique_ptr<GM> MakeGM() {
    GmOptions o{folder.path(), nullptr, {}};
    o.platform.bridge = &bridge;
    return std::make_unique<GM>(std::move(o));
  }
  // `seconds` of frames at 60 a second.
  static void Play(GM& gm, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) gm.Tick(1.0f / 60);
  }
  test::TempFolder folder;
  FakeNativeBridge bridge;
  std::optional<ScopedThreadlessForTesting> threadless_;
};

TEST_P(ProgressKept, AFailedSaveIsToldOnceAndTriedOnATimerUntilItLands) {
  std::unique_ptr<GM> gm = MakeGM();
  gm->saveData.hole = 1;
  gm->SaveGame(false, false);
  gm->WaitForSaves();
  ASSERT_TRUE(gm->ProgressKept());
  ASSERT_EQ(HoleOnDisk(folder.path()), 1);
  {
    DiskFull full;
    gm->saveData.hole = 5;
    gm->SaveGame(false, false);
    gm->WaitForSaves();
    EXPECT_FALSE(gm->ProgressKept());
    Play(*gm, 12);  // two tries fail meanwhile; the player is told once
  }
  ASSERT_EQ(bridge.alerts.size(), 1u);
  EXPECT_EQ(bridge.alerts[0].title, "SAVE_NOT_KEPT_TITLE");
  EXPECT_EQ(bridge.alerts[0].message, "SAVE_NOT_KEPT");
  EXPECT_EQ(HoleOnDisk(folder.path()), 1) << "the old save stays whole";
  // Room again: the next try, at most five seconds on, lands without another move.
  Play(*gm, GM::kSaveRetrySeconds + 0.1);
  gm->WaitForSaves();
  EXPECT_TRUE(gm->ProgressKept());
  EXPECT_EQ(HoleOnDisk(folder.path()), 5);
  Play(*gm, 1);
  // Full again: told again, once; a new save (the next move) holds everything and lands as soon
  // as there is room, before any timer.
  {
    DiskFull full;
    gm->saveData.hole = 6;
    gm->SaveGame(false, false);
    gm->WaitForSaves();
    Play(*gm, 1);
  }
  EXPECT_EQ(bridge.alerts.size(), 2u);
  gm->saveData.hole = 7;
  gm->SaveGame(false, false);
  gm->WaitForSaves();
  EXPECT_TRUE(gm->ProgressKept());
  EXPECT_EQ(HoleOnDisk(folder.path()), 7);
}

TEST_P(ProgressKept, QuittingTriesAFailedSaveOnceMore) {
  {
    std::unique_ptr<GM> gm = MakeGM();
    {
      DiskFull full;
      gm->saveData.hole = 9;
      gm->SaveGame(false, false);
      EXPECT_FALSE(gm->FinishSaving()) << "still full: the caller tells the player";
    }
    // The disk freed before quitting: nothing is lost, with no move after it.
    EXPECT_TRUE(gm->FinishSaving());
  }
  EXPECT_EQ(HoleOnDisk(folder.path()), 9);
  {
    std::unique_ptr<GM> gm = MakeGM();
    gm->LoadGame();
    {
      DiskFull full;
      gm->saveData.hole = 10;
      gm->SaveGame(false, false);
      gm->WaitForSaves();
    }
    gm.reset();  // the writer's last try, as it stops
  }
  EXPECT_EQ(HoleOnDisk(folder.path()), 10);
}

INSTANTIATE_TEST_SUITE_P(WriterThread, ProgressKept, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "WithThreads" : "Threadless";
                         });

}  // namespace
}  // namespace brevant
