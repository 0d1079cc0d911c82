// Fonts found through fontconfig wherever they are installed, by family and by the language they
// must write, and the language fonts file read through it.
#include "platform/fonts/font_finder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/font.h"
#include "ui/text/language_fonts.h"

namespace brevant {
namespace {

namespace fs = std::filesystem;

// A font folder outside Debian's paths, with the two fonts under other names, and a fontconfig
// configuration that knows only that folder.
class FontFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("brevant-fonts-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "elsewhere" / "cjk");
    fs::create_directories(root_ / "empty");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                  root_ / "elsewhere" / "Sans.ttf");
    fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                  root_ / "elsewhere" / "cjk" / "MicroHei.ttc");
    WriteConfig("fonts.conf", root_ / "elsewhere");
    WriteConfig("empty.conf", root_ / "empty");
  }
  void TearDown() override { fs::remove_all(root_); }

  void WriteConfig(const std::string& name, const fs::path& dir) {
    std::ofstream(root_ / name) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << dir.string()
                                << "</dir><cachedir>" << (root_ / "cache").string()
                                << "</cachedir></fontconfig>\n";
  }

  fs::path root_;
};

TEST_F(FontFinderTest, FindsTheFamilyOrAnyFontThatWritesTheLanguage) {
  auto finder = FontFinder::FromConfigFile(root_ / "fonts.conf");
  ASSERT_TRUE(finder);
  const fs::path sans = root_ / "elsewhere" / "Sans.ttf";
  const fs::path cjk = root_ / "elsewhere" / "cjk" / "MicroHei.ttc";
  struct Case {
    FontRequest request;
    fs::path file;  // empty: nothing found
  };
  const Case cases[] = {
      {{"DejaVu Sans", "en"}, sans},
      {{"DejaVu Sans", "ar"}, sans},  // DejaVu Sans writes Arabic
      {{"WenQuanYi Micro Hei", "ja"}, cjk},
      // A family that is not installed: any font that writes the language.
      {{"Noto Sans CJK JP", "ja"}, cjk},
      {{"No Such Family", "ru"}, sans},
      // The family is installed but does not write the language: the one that does.
      {{"DejaVu Sans", "zh-tw"}, cjk},
      // No installed font writes Tamil.
      {{"DejaVu Sans", "ta"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.family + " " + c.request.lang);
    std::optional<FoundFont> found = finder->Find(c.request);
    if (c.file.empty()) {
      EXPECT_FALSE(found) << found->file;
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->file, c.file);
    EXPECT_EQ(found->face, 0);
  }
  auto empty = FontFinder::FromConfigFile(root_ / "empty.conf");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->Find({"DejaVu Sans", "en"}));
  EXPECT_FALSE(FontFinder::FromConfigFile(root_ / "missing.conf"));
}

// The language fonts file finds its fonts through the configuration first; the Debian file it
// names is only the last resort, and a font found nowhere leaves no default font.
TEST_F(FontFinderTest, TheLanguageFontsComeFromTheFontConfiguration) {
  std::ofstream(root_ / "fonts.json")
      << R"({"default": {"family": "DejaVu Sans", "lang": "en", "file": "nowhere/Sans.ttf"},
             "languages": [{"language": "JA", "family": "WenQuanYi Micro Hei", "lang": "ja",
                            "file": "nowhere/cjk.ttc"}]})";
  auto finder = FontFinder::FromConfigFile(root_ / "fonts.conf");
  ASSERT_TRUE(finder);
  std::string error;
  auto fonts = LoadLanguageFonts(root_ / "fonts.json", error, *finder);
  ASSERT_TRUE(fonts) << error;
  ASSERT_TRUE(fonts->defaultFont.font);
  EXPECT_EQ(fonts->defaultFont.font->file(), root_ / "elsewhere" / "Sans.ttf");
  EXPECT_EQ(FontForLanguage(*fonts, LanguageCode::JA)->file(),
            root_ / "elsewhere" / "cjk" / "MicroHei.ttc");

  // Found by no configuration and not in Debian's folders: no default font, and the reason.
  auto empty = FontFinder::FromConfigFile(root_ / "empty.conf");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(LoadLanguageFonts(root_ / "fonts.json", error, *empty));
  EXPECT_NE(error.find("no font is installed"), std::string::npos) << error;
  // With no configuration at all, Debian's folders are the last resort.
  std::ofstream(root_ / "debian.json")
      << R"({"default": {"family": "DejaVu Sans", "lang": "en", "file": "dejavu/DejaVuSans.ttf"}})";
  fonts = LoadLanguageFonts(root_ / "debian.json", error, *empty);
  ASSERT_TRUE(fonts) << error;
  EXPECT_EQ(fonts->defaultFont.font->file(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

}  // namespace
}  // namespace brevant
