// brevant-cli solve and stats from the outside: a printed shortest solution plays to a win in the
// terminal game, the bound on positions is reported, the table has a row a hole; and the terminal
// game keeps its log in the data folder instead of printing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace brevant {
namespace {

using testing::ReadWhole;
using testing::RunCli;

// The move lines of solve's text output, after "a shortest solution".
std::string ShortestMoves(const std::string& out) {
  std::istringstream in(out.substr(out.find("a shortest solution")));
  std::string line, moves;
  std::getline(in, line);
  while (std::getline(in, line))
    if (line.rfind("  ", 0) == 0) moves += line.substr(2) + "\n";
  return moves;
}

// A sample of holes across the campaign (hole 1, the tutorial hole laid by hand, searched like the
// generated ones) and two dailies, one a case: whatever the solver finds shortest, the terminal
// game plays it to the win, every move accepted.
class CliSolveSample : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliSolveSample, TheShortestSolutionItPrintsSolvesTheHoleInTheTerminalGame) {
  const std::vector<std::string>& hole = GetParam();
  std::vector<std::string> solve = {"solve"}, play = {"play"};
  solve.insert(solve.end(), hole.begin(), hole.end());
  play.insert(play.end(), hole.begin(), hole.end());
  auto solved = RunCli(solve);
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(solved.out.find("winning move lists:"), std::string::npos) << solved.out;
  std::string moves = ShortestMoves(solved.out);
  ASSERT_FALSE(moves.empty()) << solved.out;
  auto played = RunCli(play, moves);
  EXPECT_NE(played.out.find("solved "), std::string::npos) << moves << played.out;
  EXPECT_EQ(played.out.find("error:"), std::string::npos) << played.out;
}

INSTANTIATE_TEST_SUITE_P(Holes, CliSolveSample,
                         ::testing::Values(std::vector<std::string>{"--hole", "1"},
                                           std::vector<std::string>{"--hole", "2"},
                                           std::vector<std::string>{"--hole", "10"},
                                           std::vector<std::string>{"--hole", "37"},
                                           std::vector<std::string>{"--hole", "100"},
                                           std::vector<std::string>{"--hole", "250"},
                                           std::vector<std::string>{"--hole", "600"},
                                           std::vector<std::string>{"--daily", "2027-03-16"},
                                           std::vector<std::string>{"--daily", "2026-12-25"}),
                         [](const ::testing::TestParamInfo<std::vector<std::string>>& hole) {
                           std::string name =
                               (hole.param[0] == "--daily" ? "Daily" : "Hole") + hole.param[1];
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The daily's shortest solution sets the second contact point of a shape on its tile.
TEST(CliSolve, TheDailysShortestSolutionNamesASecondContactPoint) {
  auto solved = RunCli({"solve", "--daily", "2027-03-16"});
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(ShortestMoves(solved.out).find(" contact 1"), std::string::npos) << solved.out;
}

TEST(CliSolve, ASearchCutShortByTheBoundSaysSoAndExitsThree) {
  auto r = RunCli({"solve", "--hole", "3", "--max-positions", "100", "--json"});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("\"complete\": false"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"positions\": 100"), std::string::npos) << r.out;
  auto text = RunCli({"solve", "--hole", "3", "--max-positions", "100"});
  EXPECT_NE(text.out.find("search stopped at the bound of 100 positions"), std::string::npos)
      << text.out;
}

TEST(CliStats, ARowForEachHoleAndDailyThenTheSummary) {
  auto r = RunCli({"stats", "--holes", "74-75", "--dailies", "2027-01-01..2027-01-01"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* row : {"\nhole 74 ", "\nhole 75 ", "\ndaily 2027-01-01 "})
    EXPECT_NE(r.out.find(row), std::string::npos) << row << "\n" << r.out;
  EXPECT_NE(r.out.find("campaign: 2 holes"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("consecutive holes sharing a roll pattern: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("dailies: 1 holes"), std::string::npos) << r.out;
}

TEST(CliPlayLog, TheLogGoesToTheDataFolderAndTheTerminalShowsOnlyThePlay) {
  char tmpl[] = "/tmp/brevant-playlog-XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  const std::filesystem::path dir = tmpl;
  auto first = RunCli({"play", "--hole", "2", "--data-dir", dir.string()}, "drop 0\n");
  EXPECT_NE(first.out.find("dropped slot 0"), std::string::npos) << first.out;
  EXPECT_EQ(first.err.find("["), std::string::npos) << "log lines on the terminal:\n" << first.err;
  EXPECT_EQ(first.out.find("[info]"), std::string::npos) << first.out;
  const std::string log = ReadWhole((dir / "brevant.log").string());
  EXPECT_NE(log.find("[info] "), std::string::npos) << log;
  auto second = RunCli({"play", "--hole", "2", "--data-dir", dir.string()}, "state\n");
  EXPECT_EQ(ReadWhole((dir / "brevant-prev.log").string()), log)
      << "the previous run's log is kept";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brevant
