// Two processes on one data folder: saves racing each other never tear a read nor fail, and a
// second game on a folder that a game already uses is refused in one line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "platform/local/data_folder_lock.h"
#include "platform/log.h"
#include "support/interactive_process.h"
#include "support/run_process.h"
#include "test_support.h"

namespace brevant {
namespace {

constexpr int kSavesPerProcess = 150;

// Saves records of changing size as fast as it can; exits with the number of saves that failed.
[[noreturn]] void SaveRepeatedly(const std::filesystem::path& folder, int process) {
  Log::SetEcho(false);
  int failed = 0;
  {
    GM gm({folder, nullptr, {}});
    gm.saveData.version = 19;
    for (int i = 0; i < kSavesPerProcess; ++i) {
      gm.saveData.hole = process * 1000 + i;
      gm.saveData.campaignMoves.assign(static_cast<std::size_t>(50 + (i * 37) % 400),
                                       std::string(80, 'm'));
      gm.SaveGame(false, false);
      if (i % 3 == 0) gm.WaitForSaves();  // some saves wait, some take a waiting one's place
    }
    gm.WaitForSaves();
    failed = gm.fileIO().LocalSaveCounts().failed;
  }
  ::_exit(failed);
}

TEST(TwoProcesses, SavingIntoOneFolderAtOnceNeverTearsAReadNorFailsASave) {
  test::TempFolder folder;
  const std::filesystem::path save = SaveFilePath(folder.path(), kSaveFileName);
  {
    GM first({folder.path(), nullptr, {}});
    first.SaveGame(false, false);
  }
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = ::fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) SaveRepeatedly(folder.path(), p + 1);
  }
  int reads = 0, torn = 0, running = 2;
  int status[2] = {0, 0};
  while (running > 0) {
    const StoredSave stored = ReadStoredSave(save);
    ++reads;
    if (stored.kind != StoredSave::Kind::Text || !ReadSaveJson(stored.text).record) ++torn;
    for (int p = 0; p < 2; ++p)
      if (children[p] > 0 && ::waitpid(children[p], &status[p], WNOHANG) == children[p]) {
        children[p] = -1;
        --running;
      }
  }
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  for (int p = 0; p < 2; ++p) {
    ASSERT_TRUE(WIFEXITED(status[p])) << p;
    EXPECT_EQ(WEXITSTATUS(status[p]), 0) << "saves that failed in process " << p + 1;
  }
  // Every temporary file was renamed into place: only the save is left.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{kSaveFileName});
  const StoredSave last = ReadStoredSave(save);
  ASSERT_EQ(last.kind, StoredSave::Kind::Text);
  const auto record = ReadSaveJson(last.text).record;
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->hole % 1000, kSavesPerProcess - 1)
      << "the file ends as one process's last save";
}

TEST(TwoProcesses, ASecondGameOnAFolderInUseSaysSoInOneLineAndExits) {
  test::TempFolder folder;
  const std::string dir = folder.path().string();
  testing::InteractiveProcess first({BREVANT_CLI_PATH, "play", "--hole", "1", "--data-dir", dir});
  // Once it answers, it holds the folder.
  ASSERT_EQ(first.Ask("drop 0"), "dropped slot 0 (Cube) on 0 0");
  const auto second = testing::RunCli({"play", "--hole", "1", "--data-dir", dir}, "drop 0\n");
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(second.err,
            "brevant-cli play: another game is already using the data folder " + dir + "\n");
  const DataFolderLock::Attempt here = DataFolderLock::Acquire(folder.path());
  EXPECT_EQ(here.outcome, DataFolderLock::Outcome::InUse);
  EXPECT_FALSE(here.lock.has_value());
  EXPECT_EQ(here.message, "another game is already using the data folder " + dir);
  // The first game played on and kept its move; once it quits the folder is free again.
  EXPECT_EQ(first.Ask("roll forward"), "rolled forward");
  EXPECT_EQ(first.Finish(), 0);
  const auto third = testing::RunCli({"play", "--hole", "1", "--data-dir", dir}, "state\n");
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_NE(third.out.find("resumed 2 saved moves"), std::string::npos) << third.out;
}

TEST(TwoProcesses, TheLockClearsWhatAKilledWriterLeftBehind) {
  test::TempFolder folder;
  const std::filesystem::path save = SaveFilePath(folder.path(), kSaveFileName);
  ASSERT_TRUE(WriteFileAtomically(save, Bytes{1, 2, 3}));
  for (const char* name : {"SaveGame.Data.tmp-a1B2c3", "prefs.json.tmp-zzzzzz"})
    ASSERT_TRUE(WriteFileAtomically(folder / name, Bytes{9}));
  ASSERT_TRUE(WriteFileAtomically(folder / "notes.tmp-kept", Bytes{7}));  // not one of ours
  const DataFolderLock::Attempt attempt = DataFolderLock::Acquire(folder.path());
  ASSERT_EQ(attempt.outcome, DataFolderLock::Outcome::Taken) << attempt.message;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{kSaveFileName, DataFolderLock::kFileName, "notes.tmp-kept"}));
}

}  // namespace
}  // namespace brevant
