// brevant-cli play answers a move only once its save is on disk: killed at any moment it loses at
// most the move it had not yet answered. A disk that fills during play and frees before quitting
// loses nothing; one still full at the end is reported and the save on disk stays whole.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "platform/local/atomic_file.h"
#include "support/interactive_process.h"
#include "support/run_process.h"
#include "test_support.h"

namespace brevant {
namespace {

using nlohmann::json;

// The moves of the campaign hole in the save of `data`; -1 when there is no readable save.
int SavedMoves(const std::filesystem::path& data) {
  const auto bytes = ReadWholeFile(data / kSaveFileName);
  if (!bytes) return -1;
  const SaveReadResult read = ReadSaveJson(UncompressString(*bytes));
  return read.record ? static_cast<int>(read.record->campaignMoves.size()) : -1;
}

// The terminal game on a data folder, its error output kept in a file.
class Player {
 public:
  Player(int hole, const std::filesystem::path& data, const std::filesystem::path& errors)
      : process_({"/bin/sh", "-c", "exec \"$0\" play --hole \"$1\" --data-dir \"$2\" 2>\"$3\"",
                  BREVANT_CLI_PATH, std::to_string(hole), data.string(), errors.string()}) {}
  // The state line, read past whatever was said before it.
  json State() {
    process_.Send("state");
    for (int guard = 0; guard < 50; ++guard) {
      const std::string line = process_.ReadLine();
      if (line.empty()) break;
      if (line[0] == '{') return json::parse(line);
    }
    ADD_FAILURE() << "no state line";
    return json();
  }
  // A move the state allows (a roll, or else a drop from a random slot); false when there is
  // none left to try.
  std::string PickMove(const json& state, std::mt19937& random) const {
    const json& rolls = state["validRolls"];
    if (!rolls.empty()) return "roll " + rolls[random() % rolls.size()].get<std::string>();
    return "drop " + std::to_string(1 + random() % 3);
  }
  void Send(const std::string& line) { process_.Send(line); }
  std::string ReadLine() { return process_.ReadLine(); }
  void Kill() { process_.Kill(); }
  int Quit() {
    process_.Send("quit");
    return process_.Finish();
  }

 private:
  testing::InteractiveProcess process_;
};

TEST(PlayDurability, KilledAtAnyMomentLosesAtMostTheMoveNotYetAnswered) {
  std::mt19937 random(2027);
  int kills = 0, unansweredKept = 0;
  for (int round = 0; round < 12; ++round) {
    test::TempFolder data;
    const int hole = 3 + static_cast<int>(random() % 15);
    SCOPED_TRACE("hole " + std::to_string(hole) + ", round " + std::to_string(round));
    // Several lives on one folder: each resumes the saved moves and is killed in its turn.
    for (int life = 0; life < 4; ++life) {
      Player p(hole, data.path(), data / "errors.txt");
      json state = p.State();
      ASSERT_TRUE(state.is_object());
      if (state["solved"].get<bool>()) break;
      int answered = state["moveCount"].get<int>();
      EXPECT_GE(SavedMoves(data.path()), life == 0 ? -1 : answered);
      const int movesThisLife = 1 + static_cast<int>(random() % 6);
      bool solved = false;
      for (int m = 0; m < movesThisLife && !solved; ++m) {
        p.Send(p.PickMove(state, random));
        p.ReadLine();
        state = p.State();
        answered = state["moveCount"].get<int>();
        solved = state["solved"].get<bool>();
      }
      if (solved) break;
      const bool midMove = random() % 2 == 0;
      if (midMove) {
        // Killed while a move is on its way: that move may or may not have reached the disk.
        p.Send(p.PickMove(state, random));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      }
      p.Kill();
      ++kills;
      const int saved = SavedMoves(data.path());
      EXPECT_GE(saved, answered) << "a move already answered was lost";
      EXPECT_LE(saved, answered + (midMove ? 1 : 0));
      unansweredKept += saved > answered;
    }
  }
  EXPECT_GE(kills, 20);
  RecordProperty("kills", kills);
  RecordProperty("unanswered_moves_on_disk", unansweredKept);
}

// A small file system of our own to fill; mounting one needs root.
class SmallDisk {
 public:
  SmallDisk() { mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=2m") == 0; }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }
  // Writes a filler file until the disk has no room left.
  void Fill() {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  void Free() { std::filesystem::remove(folder_ / "filler"); }

 private:
  test::TempFolder folder_;
  bool mounted_ = false;
};

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(PlayDurability, ADiskThatFillsDuringPlayAndFreesBeforeQuittingLosesNothing) {
  SmallDisk disk;
  if (!disk.mounted())
    GTEST_SKIP() << "mounting a small tmpfs to fill needs root (the full disk is also tested "
                    "unprivileged, by a file-size limit, in ProgressKept)";
  const std::filesystem::path data = disk / "data", errors = disk / "errors.txt";
  std::mt19937 random(7);
  {
    Player p(5, data, "/dev/null");
    json state = p.State();
    for (int m = 0; m < 2; ++m) {
      p.Send(p.PickMove(state, random));
      p.ReadLine();
      state = p.State();
    }
    ASSERT_EQ(SavedMoves(data), 2);
    disk.Fill();
    for (int m = 0; m < 2; ++m) {
      p.Send(p.PickMove(state, random));
      p.ReadLine();
      state = p.State();
    }
    const int played = state["moveCount"].get<int>();
    EXPECT_EQ(SavedMoves(data), 2) << "the disk is full: the old save stays whole";
    disk.Free();
    // No move after the space came back: quitting tries the save once more.
    EXPECT_EQ(p.Quit(), 0);
    EXPECT_EQ(SavedMoves(data), played);
  }
  {
    // Full to the end: the player is told, the exit is a failure, the save stays whole.
    Player p(5, data, "/tmp/brevant-play-errors-" + std::to_string(::getpid()));
    json state = p.State();
    const int before = SavedMoves(data);
    disk.Fill();
    p.Send(p.PickMove(state, random));
    p.ReadLine();
    p.State();
    EXPECT_EQ(p.Quit(), 1);
    const std::string said = Read("/tmp/brevant-play-errors-" + std::to_string(::getpid()));
    std::filesystem::remove("/tmp/brevant-play-errors-" + std::to_string(::getpid()));
    EXPECT_NE(said.find("progress is not being saved"), std::string::npos) << said;
    EXPECT_NE(
        said.find("the latest progress could not be saved to " + (data / kSaveFileName).string()),
        std::string::npos)
        << said;
    EXPECT_EQ(SavedMoves(data), before);
    disk.Free();
  }
  (void)errors;
}

}  // namespace
}  // namespace brevant
