// Loading when the save file's place holds something the game must not save over (a folder, a
// link, a pipe, a file it cannot open), and the numbered copies kept of unreadable files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "platform/log.h"
#include "support/run_process.h"
#include "test_support.h"

namespace brevant {
namespace {

int ErrorLines() {
  int n = 0;
  for (const LogEntry& e : Log::Entries()) n += e.level == LogLevel::Error;
  return n;
}

// What is at `path`, as lstat sees it: its kind and, for a plain file, its bytes.
std::string Describe(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  const auto bytes = ReadWholeFile(path);
  return "file of " + std::to_string(bytes ? bytes->size() : 0) + " bytes";
}

TEST(SaveFileRefusal, WhatCannotBeReadIsReportedOnceAndNeverSavedOver) {
  const struct {
    const char* name;
    void (*make)(const std::filesystem::path& save, const std::filesystem::path& folder);
    const char* says;
  } cases[] = {
      {"a folder", [](const auto& save, const auto&) { std::filesystem::create_directory(save); },
       "a folder"},
      {"a folder with a file in it",
       [](const auto& save, const auto&) {
         std::filesystem::create_directory(save);
         std::ofstream(save / "inside") << "kept";
       },
       "a folder"},
      {"a link to a save",
       [](const auto& save, const auto& folder) {
         SaveData d;
         d.version = 19;
         d.hole = 40;
         ASSERT_TRUE(WriteFileAtomically(folder / "real.sav", CompressString(WriteSaveJson(d))));
         std::filesystem::create_symlink(folder / "real.sav", save);
       },
       "a link"},
      {"a link to /dev/zero",
       [](const auto& save, const auto&) { std::filesystem::create_symlink("/dev/zero", save); },
       "a link"},
      {"a dangling link",
       [](const auto& save, const auto& folder) {
         std::filesystem::create_symlink(folder / "gone", save);
       },
       "a link"},
      {"a pipe", [](const auto& save, const auto&) { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); },
       "a pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const std::filesystem::path save = folder / kSaveFileName;
    c.make(save, folder.path());
    const std::string before = Describe(save);
    Log::Clear();
    GM gm({folder.path(), nullptr, {}});
    gm.LoadGame();
    EXPECT_TRUE(gm.isLoaded);
    EXPECT_FALSE(gm.loadSuccessful);
    ASSERT_TRUE(gm.SavingRefused().has_value());
    EXPECT_NE(gm.SavingRefused()->find(c.says), std::string::npos) << *gm.SavingRefused();
    EXPECT_NE(gm.SavingRefused()->find(save.string()), std::string::npos);
    EXPECT_EQ(ErrorLines(), 1);
    // Play goes on; its saves write nothing, and say nothing more.
    gm.saveData.hole = 3;
    gm.SaveGame(true, true);
    gm.AddHints(1);
    gm.WaitForSaves();
    EXPECT_EQ(Describe(save), before);
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_FALSE(std::filesystem::exists(save.string() + kUnreadableSuffix));
  }
}

// Root opens any file, so the unopenable file is tried by an unprivileged user where need be.
TEST(SaveFileRefusal, AFileThatCannotBeOpenedIsReportedInTerminalPlayAndKeptByteForByte) {
  test::TempFolder folder;
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
  }
  SaveData d;
  d.version = 19;
  d.hole = 1;
  const Bytes saved = CompressString(WriteSaveJson(d));
  const std::filesystem::path save = folder / kSaveFileName;
  ASSERT_TRUE(WriteFileAtomically(save, saved));
  ASSERT_EQ(::chmod(save.c_str(), 0), 0);
  std::vector<std::string> argv = {BREVANT_CLI_PATH,      "play", "--hole", "1", "--data-dir",
                                   folder.path().string()};
  if (root)
    argv.insert(argv.begin(),
                {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  const auto r = testing::RunProcess(argv, "drop 0\nroll forward\nstate\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("rolled forward"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("cannot be read (Permission denied)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("without saving over it"), std::string::npos) << r.err;
  ASSERT_EQ(::chmod(save.c_str(), 0644), 0);
  EXPECT_EQ(ReadWholeFile(save), saved);
}

TEST(SaveFileRefusal, EachUnreadableFileIsKeptUnderItsOwnNumber) {
  test::TempFolder folder;
  const std::filesystem::path save = folder / kSaveFileName;
  const std::vector<Bytes> junk = {{'P', 'K', 3, 4, 1},
                                   {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'},
                                   CompressString("{\"hints\": ")};
  for (const Bytes& bytes : junk) {
    ASSERT_TRUE(WriteFileAtomically(save, bytes));
    GM gm({folder.path(), nullptr, {}});
    gm.LoadGame();
    EXPECT_FALSE(gm.SavingRefused().has_value());
    gm.SaveGame(false, false);
    gm.WaitForSaves();
  }
  EXPECT_EQ(ReadWholeFile(save.string() + ".unreadable"), junk[0]);
  EXPECT_EQ(ReadWholeFile(save.string() + ".unreadable.2"), junk[1]);
  EXPECT_EQ(ReadWholeFile(save.string() + ".unreadable.3"), junk[2]);
  const StoredSave now = ReadStoredSave(save);
  ASSERT_EQ(now.kind, StoredSave::Kind::Text);
  EXPECT_TRUE(ReadSaveJson(now.text).record.has_value());
}

TEST(SaveFileRefusal, AFileLargerThanAnySaveIsKeptAsideUnread) {
  test::TempFolder folder;
  const std::filesystem::path save = folder / kSaveFileName;
  {
    std::ofstream out(save, std::ios::binary);
    out.seekp(static_cast<std::streamoff>(kMaxSaveFileBytes));  // a sparse file one byte too long
    out.put('x');
  }
  GM gm({folder.path(), nullptr, {}});
  gm.LoadGame();
  EXPECT_FALSE(gm.loadSuccessful);
  EXPECT_FALSE(gm.SavingRefused().has_value());
  EXPECT_EQ(std::filesystem::file_size(save.string() + ".unreadable"), kMaxSaveFileBytes + 1);
}

TEST(SaveFileRefusal, NoDataFolderMeansNoSaves) {
  Log::Clear();
  GM gm({"", nullptr, {}});
  gm.LoadGame();
  EXPECT_TRUE(gm.SavingRefused().has_value());
  gm.SaveGame(false, false);
  gm.WaitForSaves();
  EXPECT_FALSE(std::filesystem::exists("/SaveGame.Data"));
  EXPECT_EQ(gm.fileIO().LocalSaveCounts().written, 0);
}

}  // namespace
}  // namespace brevant
