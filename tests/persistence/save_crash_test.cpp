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

[[noreturn]] void SaveForever(const std::filesystem::path& folder) {
  Log::SetEcho(false);
  GM gm({folder, nullptr, {}});
  for (int i = 0;; ++i) {
    gm.saveData.hole = i;
    gm.saveData.campaignMoves.assign(static_cast<std::size_t>(200 + i % 300), std::string(60, 'm'));
    gm.SaveGame(false, false);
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
  int highestHole = -1;
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(folder.path());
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
    highestHole = std::max(highestHole, read.record->hole);
  }
  EXPECT_GT(highestHole, 0);  // the children did get saves through
}

}  // namespace
}  // namespace brevant
