// A process killed at random points while saving never leaves a save file that fails to load.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <thread>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "platform/log.h"
#include "test_support.h"

namespace brevant {
namespace {

// Saves in a loop; once a save with a hole above 0 is on disk it says so on `ready`, so the
// kill that follows lands among saves, however slow a save is on this build.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int ready) {
  Log::SetEcho(false);
  GM gm({folder, nullptr, {}});
  for (int i = 0;; ++i) {
    gm.saveData.hole = i;
    gm.saveData.campaignMoves.assign(static_cast<std::size_t>(200 + i % 300), std::string(60, 'm'));
    gm.SaveGame(false, false);
    if (i == 1) {
      gm.WaitForSaves();
      if (::write(ready, "x", 1) != 1) ::_exit(3);
    }
  }
}

TEST(SaveCrash, KilledMidSaveLeavesALoadableFile) {
  test::TempFolder folder;
  {
    GM first({folder.path(), nullptr, {}});
    first.SaveGame(false, false);
  }
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(200, 15000);
  for (int kill = 0; kill < 30; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      SaveForever(folder.path(), ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the saver died before its second save";
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto bytes = ReadWholeFile(folder / "SaveGame.Data");
    ASSERT_TRUE(bytes.has_value()) << "kill " << kill;
    const UnzipResult unzipped = UncompressBytes(*bytes);
    ASSERT_EQ(unzipped.status, UnzipStatus::Ok) << "kill " << kill;
    const SaveReadResult read = ReadSaveJson(unzipped.text);
    ASSERT_TRUE(read.record.has_value()) << "kill " << kill << ": " << read.error;
    // The kill came after this child's second save was on disk: the file never goes back.
    EXPECT_GE(read.record->hole, 1) << "kill " << kill;
  }
}

}  // namespace
}  // namespace brevant
