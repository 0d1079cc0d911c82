// The desktop's share sheet: the shared file kept under a fresh name in the share folder with its
// text beside it, shown by xdg-open from an argument vector; and where the pictures folder is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "persistence/test_support.h"
#include "platform/local/atomic_file.h"
#include "platform/local/local_native_bridge.h"
#include "platform/local/pictures_folder.h"
#include "platform/log.h"

namespace brevant {
namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A text a shell would act on stays data: it reaches the text file as written and never the
// argument vector, which holds xdg-open and the copy's absolute path alone. Each share keeps its
// own copy; a missing file opens nothing.
TEST(LocalShareSheet, KeepsACopyWithItsTextAndShowsItWithXdgOpen) {
  Log::SetEcho(false);
  test::TempFolder dir;
  const std::filesystem::path shared = dir / "Pictures/Brevant";
  std::vector<std::vector<std::string>> launched;
  LocalNativeBridge bridge(
      [&](const std::vector<std::string>& argv, std::string&) {
        launched.push_back(argv);
        return true;
      },
      [&] { return shared; });
  const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 0, 1, 2};
  ASSERT_TRUE(WriteFileAtomically(dir / "Brevant2.gif", gif));
  const std::string text = "I solved hole 7 in Brevant! $(rm -rf ~); `id` | tee x";

  bridge.ShareFile({text, "#BREVANT", "Brevant", dir / "Brevant2.gif"});
  bridge.ShareFile({text, "#BREVANT", "Brevant", dir / "Brevant2.gif"});
  ASSERT_EQ(launched.size(), 2u);
  std::set<std::string> copies;
  for (const std::vector<std::string>& argv : launched) {
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[0], "xdg-open");
    const std::filesystem::path copy = argv[1];
    EXPECT_EQ(copy.parent_path(), shared);
    EXPECT_EQ(copy.extension(), ".gif");
    EXPECT_EQ(copy.filename().string().rfind("Brevant-", 0), 0u) << copy;
    EXPECT_EQ(ReadWholeFile(copy), gif);
    std::filesystem::path note = copy;
    note.replace_extension(".txt");
    EXPECT_EQ(Read(note), text + "\n#BREVANT\n");
    copies.insert(argv[1]);
  }
  EXPECT_EQ(copies.size(), 2u) << "the second share wrote over the first";
  EXPECT_EQ(ReadWholeFile(dir / "Brevant2.gif"), gif) << "the game's own file is kept";

  launched.clear();
  bridge.ShareFile({text, "#BREVANT", "Brevant", dir / "missing.gif"});
  EXPECT_TRUE(launched.empty());
}

// XDG_PICTURES_DIR wins; else the user-dirs file's line, "$HOME/…" expanded; nothing for a
// relative path, the home folder itself, another variable, or no word of it anywhere.
TEST(PicturesFolder, FromTheEnvironmentOrTheUserDirsFile) {
  test::TempFolder home;
  std::filesystem::create_directories(home / ".config");
  const struct {
    const char* variable;                 // XDG_PICTURES_DIR, or null
    const char* fileLine;                 // the user-dirs file's pictures line, or null for no file
    std::optional<std::string> expected;  // under home unless absolute
  } cases[] = {
      {"/srv/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/srv/pics"},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
      {nullptr, "  XDG_PICTURES_DIR=\"/data/photos/\"", "/data/photos"},
      {nullptr, "# XDG_PICTURES_DIR=\"$HOME/Old\"", std::nullopt},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/\"", std::nullopt},
      {nullptr, "XDG_PICTURES_DIR=\"$HOMEWARD/x\"", std::nullopt},
      {nullptr, "XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
      {"relative/pics", nullptr, std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variable ? c.variable : "-") + " | " +
                 (c.fileLine ? c.fileLine : "-"));
    std::filesystem::remove(home / ".config/user-dirs.dirs");
    if (c.fileLine)
      std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                     << c.fileLine << "\n";
    std::map<std::string, std::string> env = {{"HOME", home.path().string()}};
    if (c.variable) env["XDG_PICTURES_DIR"] = c.variable;
    const std::optional<std::filesystem::path> found =
        PicturesFolder([&](const char* name) -> const char* {
          auto it = env.find(name);
          return it == env.end() ? nullptr : it->second.c_str();
        });
    if (!c.expected) {
      EXPECT_FALSE(found) << *found;
      continue;
    }
    ASSERT_TRUE(found);
    const std::filesystem::path want =
        c.expected->front() == '/' ? std::filesystem::path(*c.expected) : home.path() / *c.expected;
    EXPECT_EQ(*found, want);
  }
}

}  // namespace
}  // namespace brevant
