// brevant-cli's command line: help, version, and how it refuses bad input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "support/run_process.h"

namespace brevant {
namespace {

using testing::RunCli;

TEST(Cli, HelpListsTheCommands) {
  auto r = RunCli({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("usage: brevant-cli"), std::string::npos);
  EXPECT_NE(r.out.find("random SEED MIN MAX COUNT"), std::string::npos);
}

TEST(Cli, VersionPrintsOneLine) {
  auto r = RunCli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("brevant-cli ") + BREVANT_VERSION + "\n");
}

TEST(Cli, BadInputGivesOneErrorLineTheUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},                                         // no command
      {"frobnicate"},                             // unknown command
      {"random", "1", "0", "10"},                 // too few arguments
      {"random", "x", "0", "10", "5"},            // not a number
      {"random", "1", "5", "5", "1"},             // empty range
      {"random", "1", "0", "10", "-1"},           // negative count
      {"random", "99999999999", "0", "10", "1"},  // seed out of range
      {"hole", "0"},                              // below the first hole
      {"hole", "2000000"},                        // beyond any hole a player reaches
      {"verify", "--holes", "5-3"},               // a range that runs backwards
      {"verify", "--holes", "2-4294967299"},      // an end that would wrap round to a small number
      {"daily", "2027-13-01"},                    // no such month
      {"solve"},                                  // no hole
      {"solve", "--hole", "5", "--daily", "2027-01-01"},  // two holes
      {"solve", "--hole", "5", "--max-positions", "0"},   // a bound that searches nothing
      {"stats", "--dailies", "2027-01-01..2027-01-02"},   // no campaign range
      {"stats", "--holes", "1-3"},                        // the tutorial hole has no palette
      {"hole", " 5"},                                     // a number with a stray space
      {"hole", "5 "},
      {"hole", "+5"},
      {"play", "--hole", "5", "--hole", "6"},  // a single-value option given twice
      {"play", "--hole=5", "--hole=5"},
      {"verify", "--holes", "2-3", "--holes", "4-5"},
      {"solve", "--hole=0"},  // --opt=value is read, and its value checked
      {"gif", "a.png", "-o", "b.gif", "--quality", "31"},
      {"sounds", "--seconds", "0"},
      {"save", "new"},           // a nested command without its file
      {"save", "frob", "FILE"},  // no such nested command
      {"reminders"},             // its one option is required
      {"shapes", "--json", "--check"},
  };
  for (const auto& args : cases) {
    auto r = RunCli(args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_TRUE(r.out.empty()) << shown;
    EXPECT_NE(r.err.find("usage: brevant-cli"), std::string::npos) << shown;
    EXPECT_EQ(r.err.find("brevant-cli"), 0u) << "the first line names the program: " << shown;
  }
}

// Each bad value is refused by naming the option (or argument) it was given to.
TEST(Cli, ABadValueNamesItsOption) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"play", "--hole", "x"}, "--hole"},
      {{"play", "--daily=2027-02-30"}, "--daily"},
      {{"solve", "--hole", "5", "--max-positions", " 9"}, "--max-positions"},
      {{"gif", "a.png", "-o", "b.gif", "--delay", "-1"}, "--delay"},
      {{"stats", "--holes", "2-3", "--dailies", "2027-01-02..2027-01-01"}, "--dailies"},
      {{"hole", "abc"}, "N"},
      {{"random", "1", "0", "10", "x"}, "COUNT"},
      {{"play", "--hole", "5", "--hole", "6"}, "--hole"},
  };
  for (const auto& [args, option] : cases) {
    auto r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    const std::string first = r.err.substr(0, r.err.find('\n'));
    EXPECT_NE(first.find(option + ":"), std::string::npos) << first;
  }
}

// Every command answers --help with its own usage and options, on standard output.
TEST(Cli, EveryCommandAnswersHelp) {
  auto list = RunCli({"--help"});
  ASSERT_EQ(list.status, 0);
  for (const char* name : {"daily", "gif", "hole", "play", "random", "reminders", "save", "shapes",
                           "solve", "sounds", "stats", "themes", "verify"}) {
    EXPECT_NE(list.out.find(std::string("\n  ") + name + " "), std::string::npos) << name;
    auto r = RunCli({name, "--help"});
    EXPECT_EQ(r.status, 0) << name << r.err;
    EXPECT_NE(r.out.find(std::string("usage: brevant-cli ") + name), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--help"), std::string::npos) << name;
    EXPECT_TRUE(r.err.empty()) << name << r.err;
  }
  auto nested = RunCli({"save", "check", "--help"});
  EXPECT_EQ(nested.status, 0);
  EXPECT_NE(nested.out.find("FILE"), std::string::npos);
}

// --opt=value reads as --opt value.
TEST(Cli, OptionsTakeTheirValueAfterAnEqualsSign) {
  auto spaced = RunCli({"solve", "--hole", "3", "--json"});
  auto joined = RunCli({"solve", "--hole=3", "--json"});
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(spaced.out, joined.out);
}

TEST(Cli, AToolWhoseOutputCannotBeWrittenFailsWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--help"},
      {"--version"},
      {"hole", "5"},
      {"hole", "5", "--json"},
      {"daily", "2027-03-04"},
      {"random", "1", "0", "10", "5"},
      {"shapes"},
      {"verify", "--holes", "2-3"},
      {"save", "decode", "SAVE"},
      {"save", "check", "SAVE"},
      {"play", "--hole", "1"},
  };
  const std::string save =
      ::testing::TempDir() + "brevant-cli-full-" + std::to_string(::getpid()) + ".sav";
  ASSERT_EQ(RunCli({"save", "new", save}).status, 0);
  for (std::vector<std::string> args : cases) {
    std::string shown;
    for (std::string& a : args) {
      if (a == "SAVE") a = save;
      shown += a + " ";
    }
    // The same command with its output kept works; sent to a full disk it fails.
    args.insert(args.begin(), BREVANT_CLI_PATH);
    const std::string input = "state\nshow\nquit\n";
    EXPECT_EQ(testing::RunProcess(args, input).status, 0) << shown;
    auto r = testing::RunProcessToFile(args, input, "/dev/full");
    EXPECT_EQ(r.status, 1) << shown;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
    EXPECT_EQ(r.err.rfind("brevant-cli: cannot write the output", 0), 0u) << shown << r.err;
  }
  std::remove(save.c_str());
}

TEST(Cli, RandomPrintsTheDrawsOfAFreshStream) {
  auto r = RunCli({"random", "2053", "0", "10", "5"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "9\n9\n9\n1\n1\n");
}

TEST(Cli, ShapesJsonCarriesTheKindsAndTheGenerationData) {
  auto r = RunCli({"shapes", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  // An outside reader takes it as it is.
  const char* check =
      "import json,sys\n"
      "d=json.load(sys.stdin)\n"
      "assert len(d['shapes'])==25, len(d['shapes'])\n"
      "assert d['shapes'][0]['name']=='Cube' and d['shapes'][0]['value']==0\n"
      "assert len(d['unfoldSequences'])>=4\n"
      "assert all(s in ('Left','Right','Forward','Back') for q in d['unfoldSequences'] for s in "
      "q)\n"
      "assert 'Cube' in d['easyShapes']\n"
      "assert "
      "sorted(d['curves'])==['endOfPathBuffer','maxHardPieces','maxMediumPieces','maxObstacles']\n"
      "assert d['curves']['maxObstacles'][-1][:2]==[20,30], d['curves']['maxObstacles']\n";
  auto py = testing::RunProcess({"/usr/bin/python3", "-c", check}, r.out);
  EXPECT_EQ(py.status, 0) << py.err;
}

TEST(Cli, HolesRebuildIdenticallyInSeparateRuns) {
  auto first = RunCli({"hole", "37", "--json"}), second = RunCli({"hole", "37", "--json"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("\"parPath\""), std::string::npos);
  // The daily seed is day + month + year: 1 February and 2 January share one daily hole.
  auto feb = RunCli({"daily", "2027-02-01", "--json"}),
       jan = RunCli({"daily", "2027-01-02", "--json"});
  ASSERT_EQ(feb.status, 0) << feb.err;
  EXPECT_EQ(feb.out, jan.out);
  EXPECT_NE(feb.out, RunCli({"daily", "2027-02-02", "--json"}).out);
}

}  // namespace
}  // namespace brevant
