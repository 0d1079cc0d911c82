// A process killed at random points while saving never leaves a save file that fails to load, and
// a write flushes what a power cut would otherwise lose.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <thread>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "platform/local/atomic_file.h"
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

// What a power cut needs besides the rename: the new bytes on disk before the name points at
// them, and the folder's entry on disk after it does. Each flush is seen as it happens: what it
// flushes, and what the file's name holds at that moment.
struct Flush {
  bool folder;
  std::uintmax_t size;       // of what is flushed (a folder's is its entries' size)
  bool nameHoldsIt;          // the file's name is already that of what is flushed
  std::uintmax_t namedSize;  // the size of the file the name holds
};
std::vector<Flush> flushes;
std::filesystem::path flushedName;

int SeeFlush(int fd) {
  struct stat flushed {
  }, named{};
  ::fstat(fd, &flushed);
  const bool exists = ::stat(flushedName.c_str(), &named) == 0;
  flushes.push_back({S_ISDIR(flushed.st_mode), static_cast<std::uintmax_t>(flushed.st_size),
                     exists && named.st_ino == flushed.st_ino,
                     exists ? static_cast<std::uintmax_t>(named.st_size) : 0});
  return ::fsync(fd);
}

TEST(SaveCrash, AWriteFlushesTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
  test::TempFolder folder;
  flushedName = folder.path() / "record.sav";
  ASSERT_TRUE(WriteFileAtomically(flushedName, Bytes(10, 1)));  // an old file to replace
  flushes.clear();
  SetFileSyncForTesting(SeeFlush);
  const bool written = WriteFileAtomically(flushedName, Bytes(1234, 2));
  SetFileSyncForTesting(nullptr);
  ASSERT_TRUE(written);
  ASSERT_EQ(flushes.size(), 2u) << "the new file's flush and the folder's";
  EXPECT_FALSE(flushes[0].folder);
  EXPECT_EQ(flushes[0].size, 1234u) << "flushed before all the bytes were written";
  EXPECT_FALSE(flushes[0].nameHoldsIt) << "the new file was flushed after the rename";
  EXPECT_EQ(flushes[0].namedSize, 10u);
  EXPECT_TRUE(flushes[1].folder);
  EXPECT_EQ(flushes[1].namedSize, 1234u) << "the folder was flushed before the rename";
}

}  // namespace
}  // namespace brevant
