// Random command streams through the terminal game, for fixed seeds: after every command the
// state line is checked against what the command did to the board (a roll offered as valid rolls,
// one not offered is refused, an undo gives back the state from before the move it takes back, a
// solved hole has its end tile laid), and a game resumed from the data folder, in the middle of
// a stream and at its end, agrees with the live one.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "persistence/test_support.h"
#include "support/interactive_process.h"

namespace brevant::test {
namespace {

using nlohmann::json;

const char* const kRolls[] = {"left", "right", "forward", "back"};

class TerminalGame {
 public:
  TerminalGame(int hole, const std::string& dataDir)
      : process_(
            {BREVANT_CLI_PATH, "play", "--hole", std::to_string(hole), "--data-dir", dataDir}) {}

  // Runs `command` (none when empty), then `state`: the lines printed before the state, and it.
  std::pair<std::vector<std::string>, json> Run(const std::string& command) {
    std::vector<std::string> said;
    if (!command.empty()) process_.Send(command);
    process_.Send("state");
    for (int guard = 0; guard < 200; ++guard) {
      std::string line = process_.ReadLine();
      if (line.empty()) break;
      if (line[0] == '{') return {said, json::parse(line)};
      said.push_back(line);
    }
    ADD_FAILURE() << "no state line after '" << command << "'";
    return {said, json()};
  }
  int Quit() { return process_.Finish(); }

 private:
  testing::InteractiveProcess process_;
};

bool Has(const json& list, const json& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool StartsWith(const std::vector<std::string>& said, const std::string& prefix) {
  return std::any_of(said.begin(), said.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// What holds for any state line on its own.
void CheckState(const json& s) {
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["solved"].get<bool>(), Has(s["laid"], s["end"]))
      << "solved exactly when the end tile is laid: " << s;
  std::set<json> cells(s["laid"].begin(), s["laid"].end());
  EXPECT_EQ(cells.size(), s["laid"].size()) << "a tile laid twice: " << s;
  if (s["solved"].get<bool>() || s["currentShape"].is_null()) {
    EXPECT_TRUE(s["validRolls"].empty()) << s;
  }
  if (s["currentShape"].is_null()) {
    EXPECT_TRUE(s["laid"].empty()) << s;
  }
}

// One stream: the `opening` commands, then random ones, with the state checked after each, and a
// resume in the middle and at the end.
void PlayStream(int hole, unsigned seed, int length, const std::vector<std::string>& opening = {}) {
  SCOPED_TRACE("hole " + std::to_string(hole) + ", seed " + std::to_string(seed));
  TempFolder folder;
  const std::string dir = folder.path().string();
  std::mt19937 random(seed);
  auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const int resumeAt = length / 3 + pick(length / 3);

  auto game = std::make_unique<TerminalGame>(hole, dir);
  json state = game->Run("").second;
  const json fresh = state;
  CheckState(state);
  std::vector<json> before;  // the state before each move still on the board, oldest first
  for (int step = 0; step < length; ++step) {
    std::string command;
    const int kind = pick(100);
    const json& valid = state["validRolls"];
    if (static_cast<std::size_t>(step) < opening.size()) {
      command = opening[static_cast<std::size_t>(step)];
    } else if (kind < 50) {
      // Mostly a roll on offer, so that the board grows; now and then any roll at all.
      command = std::string("roll ") +
                (!valid.empty() && chance(85)
                     ? valid[static_cast<std::size_t>(pick(static_cast<int>(valid.size())))]
                           .get<std::string>()
                     : kRolls[pick(4)]);
    } else if (kind < 78) {
      command = "drop " + std::to_string(pick(3) - (chance(5) ? 9 : 0));
      if (chance(15))
        command += " " + std::to_string(pick(9) - 4) + " " + std::to_string(pick(9) - 4);
    } else if (kind < 89) {
      command = "undo";
    } else if (kind < 92) {
      command = "reset";
    } else if (kind < 96) {
      command = "show";
    } else {
      command = chance(50) ? "jump" : "roll sideways";
    }
    SCOPED_TRACE("step " + std::to_string(step) + ": " + command);
    auto [said, next] = game->Run(command);
    CheckState(next);
    const bool solved = state["solved"].get<bool>();
    const bool changed = next != state;
    if (command.rfind("roll ", 0) == 0) {
      const std::string d = command.substr(5);
      const bool offered = Has(state["validRolls"], d);
      EXPECT_EQ(StartsWith(said, "rolled " + d), offered && !solved) << state;
      if (offered && !solved) {
        EXPECT_EQ(next["moveCount"], state["moveCount"].get<int>() + 1);
        EXPECT_GT(next["laid"].size(), state["laid"].size()) << "a roll lays tiles";
        for (const json& cell : state["laid"]) EXPECT_TRUE(Has(next["laid"], cell)) << cell;
        before.push_back(state);
      } else {
        EXPECT_FALSE(changed);
      }
    } else if (command.rfind("drop ", 0) == 0) {
      const bool dropped = StartsWith(said, "dropped slot");
      if (solved || (!state["currentShape"].is_null() && !state["validRolls"].empty())) {
        EXPECT_FALSE(dropped) << "the palette is closed";
      }
      if (dropped) {
        EXPECT_EQ(next["moveCount"], state["moveCount"].get<int>() + 1);
        EXPECT_FALSE(next["currentShape"].is_null());
        for (const json& cell : state["laid"]) EXPECT_TRUE(Has(next["laid"], cell)) << cell;
        before.push_back(state);
      } else {
        EXPECT_FALSE(changed);
      }
    } else if (command == "undo") {
      if (StartsWith(said, "undone:")) {
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(next, before.back()) << "an undo gives back the state before the move";
        before.pop_back();
      } else {
        EXPECT_TRUE(solved || before.empty() || StartsWith(said, "error: nothing undone"))
            << said.front();
        EXPECT_FALSE(changed);
      }
    } else if (command == "reset") {
      if (StartsWith(said, "reset:")) {
        EXPECT_EQ(next, fresh) << "a reset gives back the untouched hole";
        before.clear();
      } else {
        EXPECT_TRUE(solved || before.empty());
        EXPECT_FALSE(changed);
      }
    } else {
      EXPECT_FALSE(changed);
    }
    EXPECT_EQ(next["moveCount"].get<std::size_t>(), before.size()) << "one move a state kept";
    state = next;
    if (step == resumeAt || step == length - 1) {
      EXPECT_EQ(game->Quit(), 0);
      game = std::make_unique<TerminalGame>(hole, dir);
      const json resumed = game->Run("").second;
      EXPECT_EQ(resumed, state) << "the resumed game agrees with the live one";
      state = resumed;
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(game->Quit(), 0);
}

class TerminalPlayStreams : public ::testing::TestWithParam<int> {};

TEST_P(TerminalPlayStreams, TheStateFollowsTheBoardAndAResumedGameAgrees) {
  const int hole = GetParam();
  for (unsigned seed : {1u, 2u, 3u})
    PlayStream(hole, seed * 7919u + static_cast<unsigned>(hole), 60);
}

TEST(TerminalPlayStreams, AfterAWinTheStateStaysSolvedAndAResumedGameAgrees) {
  const std::vector<std::string> win = {"drop 0",       "roll forward", "roll right",
                                        "roll forward", "roll right",   "roll forward"};
  for (unsigned seed : {11u, 12u, 13u}) PlayStream(1, seed, 30, win);
}

INSTANTIATE_TEST_SUITE_P(Holes, TerminalPlayStreams, ::testing::Values(1, 2, 3, 4, 6, 9, 14, 25));

}  // namespace
}  // namespace brevant::test
