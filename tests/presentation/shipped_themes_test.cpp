// The shipped themes: each one readable as a player meets it, all of them distinct, and the
// committed images exactly what the theme script makes from its colour table.
#include "support/shipped_themes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "platform/ui/png_texture.h"
#include "support/run_process.h"

namespace brevant {
namespace {

// CIE L*a*b* distance of two sRGB colours (D65): about 2 is a just-noticeable difference; above
// 20 two colours read as different at a glance, above 40 as different colours altogether.
float DeltaE(Color a, Color b) {
  auto lab = [](Color c) {
    auto linear = [](float v) {
      return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    float r = linear(c.r), g = linear(c.g), bl = linear(c.b);
    float x = (0.4124f * r + 0.3576f * g + 0.1805f * bl) / 0.95047f;
    float y = 0.2126f * r + 0.7152f * g + 0.0722f * bl;
    float z = (0.0193f * r + 0.1192f * g + 0.9505f * bl) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return std::array<float, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  auto p = lab(a), q = lab(b);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]));
}

TEST(ShippedThemes, EveryThemeIsReadableOnTheBoard) {
  auto themes = testing::ShippedThemes();
  ASSERT_GE(themes.size(), 8u);
  struct Pair {
    const char* what;
    Color Palette::*a;
    Color Palette::*b;
    float least;
  };
  const Pair pairs[] = {
      {"start and end tiles tell apart", &Palette::colStart, &Palette::colEnd, 40},
      {"start tile on the land", &Palette::colStart, &Palette::colLand, 30},
      {"end tile on the land", &Palette::colEnd, &Palette::colLand, 30},
      {"laid path on the land", &Palette::colPieceOuter, &Palette::colLand, 40},
      {"end tile beside the laid path", &Palette::colEnd, &Palette::colPieceOuter, 30},
      {"shape's inside against its outside", &Palette::colPieceInner, &Palette::colPieceOuter, 30},
      {"land against the top of the sky", &Palette::colLand, &Palette::colGradientTop, 20},
      {"land against the bottom of the sky", &Palette::colLand, &Palette::colGradientBottom, 20},
      {"solved land against unsolved", &Palette::colLandComplete, &Palette::colLand, 15},
  };
  for (const auto& t : themes) {
    SCOPED_TRACE(t.entry.name);
    for (const Pair& p : pairs)
      EXPECT_GE(DeltaE(t.palette.*p.a, t.palette.*p.b), p.least) << p.what;
    // Shown opaque: a see-through tile or land would let the sky through.
    for (Color Palette::*c :
         {&Palette::colLand, &Palette::colStart, &Palette::colEnd, &Palette::colPieceOuter})
      EXPECT_EQ((t.palette.*c).a, 1.0f);
  }
}

TEST(ShippedThemes, NoTwoThemesLookAlike) {
  auto themes = testing::ShippedThemes();
  for (size_t i = 0; i < themes.size(); ++i)
    for (size_t j = i + 1; j < themes.size(); ++j) {
      const Palette &a = themes[i].palette, &b = themes[j].palette;
      float most = 0;
      for (Color Palette::*c : {&Palette::colLand, &Palette::colGradientTop,
                                &Palette::colGradientBottom, &Palette::colPieceOuter})
        most = std::max(most, DeltaE(a.*c, b.*c));
      EXPECT_GE(most, 25) << themes[i].entry.name << " and " << themes[j].entry.name;
    }
}

TEST(ShippedThemes, TheCommittedImagesAreWhatTheThemeScriptMakes) {
  test::TempFolder out;
  const std::filesystem::path source = std::filesystem::path(BREVANT_CONTENT_DIR).parent_path();
  auto r = testing::RunProcess(
      {"/usr/bin/python3", (source / "scripts" / "make_themes.py").string(), out.path().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto shipped = std::filesystem::path(BREVANT_CONTENT_DIR) / "themes";
  EXPECT_EQ(testing::ReadWhole((out / "themes.json").string()),
            testing::ReadWhole((shipped / "themes.json").string()));
  for (const auto& t : testing::ShippedThemes()) {
    SCOPED_TRACE(t.entry.image);
    std::string error;
    auto made = LoadPngTexture(out / t.entry.image, error);
    auto committed = LoadPngTexture(shipped / t.entry.image, error);
    ASSERT_TRUE(made && committed) << error;
    EXPECT_EQ(made->width, committed->width);
    EXPECT_EQ(made->height, committed->height);
    EXPECT_TRUE(made->pixels == committed->pixels)
        << "run scripts/make_themes.py and commit its output";
  }
}

}  // namespace
}  // namespace brevant
