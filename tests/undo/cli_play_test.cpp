// The terminal game through the real brevant-cli: the tutorial hole solved by a script, the state
// line, errors that let play go on, and a saved game resumed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "persistence/test_support.h"
#include "support/run_process.h"

namespace brevant::test {
namespace {

using brevant::testing::RunCli;

// The last line of `out` that starts with `prefix`.
std::string LastLine(const std::string& out, const std::string& prefix) {
  // Stays empty when no line matches. Callers that parse the result as JSON then fail on the parse
  // exception instead of checking a stale state.
  std::string found, line;
  std::istringstream in(out);
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) found = line;
  return found;
}

TEST(TerminalPlay, AScriptSolvesTheTutorialHoleWithItsFiveRolls) {
  auto r = RunCli({"play", "--hole", "1"},
                  "state\ndrop 0\nroll forward\nroll right\nroll forward\nroll right\nstate\nroll "
                  "forward\nstate\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream in(r.out);
  std::vector<nlohmann::json> states;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') states.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(states.size(), 3u) << r.out;
  EXPECT_EQ(states[0]["currentShape"], nullptr);
  EXPECT_EQ(states[0]["moveCount"], 0);
  EXPECT_EQ(states[1]["solved"], false);
  EXPECT_NE(std::find(states[1]["validRolls"].begin(), states[1]["validRolls"].end(), "forward"),
            states[1]["validRolls"].end());
  const nlohmann::json& last = states[2];
  EXPECT_EQ(last["hole"], 1);
  EXPECT_EQ(last["solved"], true);
  EXPECT_EQ(last["moveCount"], 6);
  EXPECT_EQ(last["currentShape"], 0);
  EXPECT_EQ(last["laid"], nlohmann::json::parse("[[0,0],[0,1],[1,1],[1,2],[2,2],[2,3]]"));
  EXPECT_EQ(last["validRolls"], nlohmann::json::array());
  EXPECT_EQ(LastLine(r.out, "solved").rfind("solved hole 1", 0), 0u) << r.out;
  // Exactly one solved line, right after the fifth roll.
  EXPECT_EQ(r.out.find("\nsolved"), r.out.rfind("\nsolved"));
  EXPECT_NE(r.out.find("rolled forward\nsolved hole 1 in 6 moves\n"), std::string::npos) << r.out;
}

TEST(TerminalPlay, BadCommandsGetOneLineErrorsAndPlayGoesOn) {
  auto r = RunCli({"play", "--hole", "1"},
                  "jump\nroll\nroll sideways\nroll left\ndrop 4\ndrop 0 5 5\ndrop 0\nroll "
                  "back\nundo\nundo\nundo\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream in(r.out);
  std::vector<std::string> errors;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("error: ", 0) == 0) errors.push_back(line);
  ASSERT_EQ(errors.size(), 9u) << r.out;
  EXPECT_NE(errors[0].find("unknown"), std::string::npos);
  EXPECT_NE(errors[3].find("no shape on the board"), std::string::npos);
  EXPECT_NE(errors[4].find("no palette slot"), std::string::npos);
  EXPECT_NE(errors[5].find("no drop spot at 5 5"), std::string::npos);
  // Behind the start tile the tutorial hole has no land.
  EXPECT_NE(errors[6].find("blocked: back is "), std::string::npos);
  EXPECT_NE(r.out.find("undone: 0 moves left"), std::string::npos);
  EXPECT_EQ(errors[7], "error: nothing to undo");
  EXPECT_EQ(errors[8], "error: nothing to undo");
  auto state = nlohmann::json::parse(LastLine(r.out, "{"));
  EXPECT_EQ(state["moveCount"], 0);
  EXPECT_EQ(state["laid"], nlohmann::json::array());
}

TEST(TerminalPlay, TheFifthQuickUndoSaysItWasAnsweredByTheLongPressTip) {
  // Each undo here ends within 0.8 s of the one before, so with a fresh save the fifth is the tip.
  auto r = RunCli({"play", "--hole", "1"},
                  "drop 0\nroll forward\nroll right\nroll forward\nroll "
                  "right\nundo\nundo\nundo\nundo\nundo\nundo\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(
      r.out.find(
          "undone: 2 moves left\nundone: 1 moves left\nerror: nothing undone: quick undos in a row "
          "show the long-press tip (reset) instead; undo again\nundone: 0 moves left\n"),
      std::string::npos)
      << r.out;
}

TEST(TerminalPlay, ADataFolderKeepsTheMovesForTheNextSession) {
  TempFolder folder;
  const std::string dir = folder.path().string();
  auto first =
      RunCli({"play", "--hole", "1", "--data-dir", dir}, "drop 0\nroll forward\nroll right\n");
  ASSERT_EQ(first.status, 0) << first.err;
  auto second = RunCli({"play", "--hole", "1", "--data-dir", dir}, "state\nundo\nstate\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("resumed 3 saved moves"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("\"laid\":[[0,0],[0,1],[1,1]]"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("\"laid\":[[0,0],[0,1]]"), std::string::npos) << second.out;
  // Another hole starts untouched.
  auto other = RunCli({"play", "--hole", "2", "--data-dir", dir}, "state\n");
  EXPECT_EQ(other.out.find("resumed"), std::string::npos);
  EXPECT_NE(other.out.find("\"moveCount\":0"), std::string::npos) << other.out;
}

TEST(TerminalPlay, ASolvedHoleStaysSolvedLiveAndResumed) {
  TempFolder folder;
  const std::string dir = folder.path().string();
  const std::string win =
      "drop 0\nroll forward\nroll right\nroll forward\nroll right\nroll forward\n";
  auto live = RunCli({"play", "--hole", "1", "--data-dir", dir},
                     win + "state\nundo\nreset\nroll left\nstate\n");
  ASSERT_EQ(live.status, 0) << live.err;
  const auto before =
      nlohmann::json::parse(LastLine(live.out.substr(0, live.out.find("error:")), "{"));
  const auto after = nlohmann::json::parse(LastLine(live.out, "{"));
  EXPECT_EQ(before["solved"], true);
  EXPECT_NE(std::find(before["laid"].begin(), before["laid"].end(), before["end"]),
            before["laid"].end())
      << "the end tile is laid";
  EXPECT_EQ(after, before);  // undo, reset and the roll were all refused
  std::istringstream in(live.out);
  int refused = 0;
  for (std::string line; std::getline(in, line);) refused += line == "error: the hole is solved";
  EXPECT_EQ(refused, 3) << live.out;
  auto resumed = RunCli({"play", "--hole", "1", "--data-dir", dir}, "state\n");
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(nlohmann::json::parse(LastLine(resumed.out, "{")), after) << resumed.out;
}

TEST(TerminalPlay, NumbersPastAnIntAndAnEmptyDataFolderAreRefused) {
  auto r = RunCli({"play", "--hole", "1"}, "drop 4294967297\ndrop 0 4294967296 0\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("error: no palette slot '4294967297'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error: X and Z must be whole numbers"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"moveCount\":0"), std::string::npos) << r.out;
  auto empty = RunCli({"play", "--hole", "1", "--data-dir", ""}, "drop 0\n");
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("--data-dir: needs a value"), std::string::npos) << empty.err;
}

TEST(TerminalPlay, NeedsExactlyOneHole) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"play"},
                                               {"play", "--hole", "1", "--daily", "2024-05-01"},
                                               {"play", "--hole", "0"},
                                               {"play", "--daily", "2024-02-30"},
                                               {"play", "--hole"}}) {
    auto r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("usage: brevant-cli play"), std::string::npos);
  }
}

}  // namespace
}  // namespace brevant::test
