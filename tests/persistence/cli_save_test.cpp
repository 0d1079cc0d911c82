// brevant-cli save: new, decode, encode and check, and one-line failures for bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "persistence/local_save_file.h"
#include "persistence/save_json_writer.h"
#include "save_text_fixtures.h"
#include "test_support.h"

namespace brevant {
namespace {

test::CommandResult Cli(const std::string& args, bool withStderr = false) {
  return test::RunCommand(std::string("'") + BREVANT_CLI_PATH + "' save " + args + (withStderr ? " 2>&1" : " 2>/dev/null"));
}

std::string Q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(CliSave, NewThenDecodePrintsTheDefaultRecordExactly) {
  test::TempFolder folder;
  ASSERT_EQ(Cli("new " + Q(folder / "a.sav")).status, 0);
  const test::CommandResult decoded = Cli("decode " + Q(folder / "a.sav"));
  EXPECT_EQ(decoded.status, 0);
  EXPECT_EQ(decoded.output, test::RecordText(test::NewRecordMembers()));
}

TEST(CliSave, EncodeReadsAnySpacingAndWritesTheExactText) {
  test::TempFolder folder;
  std::ofstream(folder / "in.json") << "{ \"hints\" : 12 ,\n\n \"hole\":3, \"unknown\": [1],\r\n"
                                       "  \"holesComplete\": {\"3\": true}, \"musicVol\": 5E-01 }";
  ASSERT_EQ(Cli("encode " + Q(folder / "in.json") + " " + Q(folder / "out.sav")).status, 0);
  std::vector<std::string> m = test::NewRecordMembers();
  test::ReplaceMember(m, "hints", "\"hints\": 12");
  test::ReplaceMember(m, "hole", "\"hole\": 3");
  test::ReplaceMember(m, "holesComplete", "\"holesComplete\": {\n\t\t\"3\": true\n\t}");
  test::ReplaceMember(m, "musicVol", "\"musicVol\": 0.5");
  EXPECT_EQ(Cli("decode " + Q(folder / "out.sav")).output, test::RecordText(m));
}

TEST(CliSave, CheckSaysWhatLoadingWouldDo) {
  test::TempFolder folder;
  const struct {
    const char* name;
    std::string json;
    const char* firstLines;
  } cases[] = {
      {"current", R"({"version": 19, "holeReset": 2, "hole": 8})", "read: version 19, hole 8\nhole reset: no\n"},
      {"needs reset", R"({"version": 19, "holeReset": 1, "hole": 8})", "read: version 19, hole 8\nhole reset: yes\n"},
      {"old", R"({"version": 18, "hole": 8})",
       "stomped as old: the record is version 18 or lower; loading starts a new record\nhole reset: yes\n"},
  };
  for (const auto& c : cases) {
    std::ofstream(folder / "in.json") << c.json;
    ASSERT_EQ(Cli("encode " + Q(folder / "in.json") + " " + Q(folder / "f.sav")).status, 0);
    const test::CommandResult r = Cli("check " + Q(folder / "f.sav"));
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(r.output.rfind(c.firstLines, 0), 0u) << c.name << "\n" << r.output;
    EXPECT_NE(r.output.find("\t\"undoes\": 5,"), std::string::npos) << c.name;
    EXPECT_NE(r.output.find("\t\"holeReset\": 2,"), std::string::npos) << c.name;
  }
}

TEST(CliSave, BadFilesGiveOneLineAndExitOne) {
  test::TempFolder folder;
  std::ofstream(folder / "empty.sav");
  std::ofstream(folder / "text.sav") << "hello";
  ASSERT_EQ(Cli("new " + Q(folder / "good.sav")).status, 0);
  Bytes damaged = ReadWholeFile(folder / "good.sav").value();
  damaged[damaged.size() / 3] ^= 0x55;
  ASSERT_TRUE(WriteFileAtomically(folder / "damaged.sav", damaged));
  ASSERT_TRUE(WriteFileAtomically(folder / "notjson.sav", CompressString("{\"hints\":")));
  const struct {
    const char* file;
    const char* commands[2];
    const char* says;
  } cases[] = {
      {"missing.sav", {"decode", "check"}, "no such file"},
      {"empty.sav", {"decode", "check"}, "empty"},
      {"text.sav", {"decode", "check"}, "not a ZIP archive"},
      {"damaged.sav", {"decode", "check"}, "damaged"},
      {"notjson.sav", {"check", "check"}, "not a save record"},
  };
  for (const auto& c : cases) {
    for (const char* command : c.commands) {
      const test::CommandResult r = Cli(std::string(command) + " " + Q(folder / c.file), true);
      EXPECT_EQ(r.status, 1) << command << " " << c.file;
      EXPECT_NE(r.output.find(c.says), std::string::npos) << command << " " << c.file << ": " << r.output;
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
  }
  EXPECT_EQ(Cli("encode " + Q(folder / "text.sav") + " " + Q(folder / "x.sav"), true).status, 1);
  EXPECT_EQ(Cli("decode", true).status, 2);
}

}  // namespace
}  // namespace brevant
