// brevant-cli save: new, decode, encode and check, and one-line failures for bad files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_writer.h"
#include "save_text_fixtures.h"
#include "test_support.h"
#include "zip_fields.h"

namespace brevant {
namespace {

test::CommandResult Cli(const std::string& args, bool withStderr = false) {
  return test::RunCommand(std::string("'") + BREVANT_CLI_PATH + "' save " + args +
                          (withStderr ? " 2>&1" : " 2>/dev/null"));
}

// The quotes keep spaces and shell characters literal. The path itself must hold no single quote,
// since that would end the quoting early.
std::string Q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The whole output is compared, so a changed default, member order or spacing fails here until the
// expected members change too.
TEST(CliSave, NewThenDecodePrintsTheDefaultRecordExactly) {
  test::TempFolder folder;
  ASSERT_EQ(Cli("new " + Q(folder / "a.sav")).status, 0);
  const test::CommandResult decoded = Cli("decode " + Q(folder / "a.sav"));
  EXPECT_EQ(decoded.status, 0);
  EXPECT_EQ(decoded.output, test::RecordText(test::NewRecordMembers()));
}

TEST(CliSave, EncodeReadsAnySpacingAndWritesTheExactText) {
  test::TempFolder folder;
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // program runs.
  std::ofstream(folder / "in.json") << "{ \"hints\" : 12 ,\n\n \"hole\":3, \"unknown\": [1],\r\n"
                                       "  \"holesComplete\": {\"3\": true}, \"musicVol\": 5E-01 }";
  ASSERT_EQ(Cli("encode " + Q(folder / "in.json") + " " + Q(folder / "out.sav")).status, 0);
  // Only the four members named in the input are replaced in a new record's text. The match
  // therefore also shows that members left out get their defaults and that the unknown key is
  // dropped.
  std::vector<std::string> m = test::NewRecordMembers();
  test::ReplaceMember(m, "hints", "\"hints\": 12");
  test::ReplaceMember(m, "hole", "\"hole\": 3");
  test::ReplaceMember(m, "holesComplete", "\"holesComplete\": {\n\t\t\"3\": true\n\t}");
  // 5E-01 in the input comes back as 0.5: the number is parsed and written afresh, not copied.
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
      {"current", R"({"version": 19, "holeReset": 2, "hole": 8})",
       "read: version 19, hole 8\nhole reset: no\n"},
      {"needs reset", R"({"version": 19, "holeReset": 1, "hole": 8})",
       "read: version 19, hole 8\nhole reset: yes\n"},
      {"old", R"({"version": 18, "hole": 8})",
       "stomped as old: the record is version 18 or lower; loading starts a new record\nhole "
       "reset: yes\n"},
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

TEST(CliSave, BadFilesGiveOneLineWithTheirReasonAndExitOne) {
  test::TempFolder folder;
  // Neutral names, so that a reason is never found in the file's name.
  std::ofstream(folder / "a.sav");
  std::ofstream(folder / "b.sav") << "hello";
  const Bytes good = CompressString(WriteSaveJson(SaveData{}));
  const Bytes wrongCrc = test::ClaimCrc(good, test::Field(good, test::kLocalCrc) ^ 1u);
  ASSERT_TRUE(WriteFileAtomically(folder / "c.sav", wrongCrc));
  ASSERT_TRUE(WriteFileAtomically(folder / "d.sav", CompressString("{\"hints\":")));
  std::filesystem::create_directory(folder / "e.sav");
  std::filesystem::create_symlink(folder / "d.sav", folder / "f.sav");
  const std::vector<const char*> both = {"decode", "check"};
  const struct {
    const char* file;
    std::vector<const char*> commands;  // decode prints any text an archive holds
    const char* says;
  } cases[] = {
      {"missing.sav", both, "no such file"},
      {"a.sav", both, "the file is empty"},
      {"b.sav", both, "unreadable: the file is not a ZIP archive"},
      {"c.sav", both, "unreadable: the archive's entry is damaged"},
      {"d.sav", {"check"}, "unreadable: the stored text is not a save record"},
      {"e.sav", both, "cannot be read: a folder; loading would play on without saving over it"},
      {"f.sav", both, "cannot be read: a link"},
  };
  for (const auto& c : cases) {
    for (const char* command : c.commands) {
      const test::CommandResult r = Cli(std::string(command) + " " + Q(folder / c.file), true);
      EXPECT_EQ(r.status, 1) << command << " " << c.file;
      EXPECT_NE(r.output.find(c.says), std::string::npos)
          << command << " " << c.file << ": " << r.output;
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
  }
  EXPECT_EQ(Cli("encode " + Q(folder / "b.sav") + " " + Q(folder / "x.sav"), true).status, 1);
  EXPECT_EQ(Cli("decode", true).status, 2);
}

TEST(CliSave, AnEntryShorterThanItClaimsGetsTheLoadersVerdict) {
  test::TempFolder folder;
  SaveData d;
  d.version = 19;
  d.holeReset = 2;
  d.hole = 8;
  const std::string text = WriteSaveJson(d);
  // The stated size is 100 bytes more than the text; the text and its CRC-32 are whole.
  const Bytes shortEntry =
      test::ClaimSize(CompressString(text), static_cast<std::uint32_t>(text.size() + 100));
  ASSERT_TRUE(WriteFileAtomically(folder / "a.sav", shortEntry));
  const test::CommandResult check = Cli("check " + Q(folder / "a.sav"));
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.output.rfind(
                "read: version 19, hole 8 (the archive's entry is shorter than it claims", 0),
            0u)
      << check.output;
  EXPECT_EQ(Cli("decode " + Q(folder / "a.sav")).output, text);
  ASSERT_TRUE(WriteFileAtomically(SaveFilePath(folder.path(), kSaveFileName), shortEntry));
  GM gm({folder.path(), nullptr, {}});
  gm.LoadGame();
  EXPECT_EQ(gm.LastLoadVerdict(), LocalReadVerdict::Read);
  EXPECT_EQ(gm.saveData.hole, 8);
}

TEST(CliSave, WritesOnlyAPlainFileOrANewName) {
  test::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "target", Bytes{'k', 'e', 'p', 't'}));
  std::filesystem::create_symlink(folder / "target", folder / "link");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  std::filesystem::create_directory(folder / "folder");
  std::ofstream(folder / "in.json") << R"({"hole": 3})";
  for (const char* name : {"link", "pipe", "folder", "/dev/null"}) {
    const std::filesystem::path at = name[0] == '/' ? std::filesystem::path(name) : folder / name;
    const auto kind = std::filesystem::symlink_status(at).type();
    for (const std::string& args :
         {"new " + Q(at), "encode " + Q(folder / "in.json") + " " + Q(at)}) {
      const test::CommandResult r = Cli(args, true);
      EXPECT_EQ(r.status, 1) << args;
      EXPECT_NE(r.output.find("refusing to replace it"), std::string::npos) << r.output;
      EXPECT_EQ(std::filesystem::symlink_status(at).type(), kind) << args;
    }
  }
  EXPECT_EQ(ReadWholeFile(folder / "target"), (Bytes{'k', 'e', 'p', 't'}));
  // A plain file and a new name are written.
  EXPECT_EQ(Cli("new " + Q(folder / "target")).status, 0);
  EXPECT_EQ(Cli("encode " + Q(folder / "in.json") + " " + Q(folder / "new.sav")).status, 0);
  EXPECT_NE(Cli("decode " + Q(folder / "new.sav")).output.find("\"hole\": 3,"), std::string::npos);
}

}  // namespace
}  // namespace brevant
