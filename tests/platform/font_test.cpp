// Fonts read when first asked: a font's file is read only then, and one that cannot be read by
// then is a font with no characters that still shapes.
#include "platform/ui/font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/test_support.h"
#include "platform/log.h"

namespace brevant {
namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Each font is a copy of DejaVu Sans taken away before anything asks the font: the one loaded
// now has its characters, the one loaded when needed finds its file gone, and says so.
TEST(Font, AFontLoadedWhenNeededIsReadWhenFirstAsked) {
  test::TempFolder folder;
  const std::filesystem::path now = folder / "now.ttf", later = folder / "later.ttf";
  std::filesystem::copy_file(kDejaVu, now);
  std::filesystem::copy_file(kDejaVu, later);
  const FontRef eager = Font::Load(now);
  const FontRef lazy = Font::LoadWhenNeeded(later);
  ASSERT_TRUE(eager && lazy);
  std::filesystem::remove(now);
  std::filesystem::remove(later);
  Log::Clear();
  EXPECT_TRUE(eager->HasGlyph(U'A'));
  EXPECT_GT(eager->ascender(), 0);
  EXPECT_FALSE(lazy->HasGlyph(U'A'));
  EXPECT_TRUE(lazy->bytes().empty());
  EXPECT_NE(lazy->shapingFont(), nullptr) << "text in it still shapes (as missing characters)";
  EXPECT_TRUE(Log::Contains("later.ttf", LogLevel::Error));
  // Asked again, the same font: no second read, no second line.
  Log::Clear();
  EXPECT_EQ(Font::LoadWhenNeeded(later), lazy);
  EXPECT_FALSE(lazy->HasGlyph(U'B'));
  EXPECT_FALSE(Log::Contains("later.ttf", LogLevel::Error));
  EXPECT_EQ(Font::Load(folder / "never-there.ttf"), nullptr);
}

}  // namespace
}  // namespace brevant
