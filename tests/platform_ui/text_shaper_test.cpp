// Text layout with the game's real fonts: Arabic joined and right to left with numbers left to
// right inside it, CJK wrapped between characters, fallback fonts, wrapping and alignment.
#include "platform/ui/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace brevant {
namespace {

constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextShaper : public ::testing::Test {
 protected:
  void SetUp() override {
    latin = Font::Load(kLatin);
    cjk = Font::Load(kCjk);
    ASSERT_TRUE(latin && cjk);
    savedDefault = Font::Default();
    savedFallbacks = Font::Fallbacks();
    Font::SetDefault(latin);
    Font::SetFallbacks({latin, cjk});
  }
  void TearDown() override {
    Font::SetDefault(savedDefault);
    Font::SetFallbacks(savedFallbacks);
  }
  ShapedText Shape(const std::string& text, Rect area = {0, 0, 1000, 100},
                   TextAnchor a = TextAnchor::UpperLeft, bool wrap = true) {
    TextStyle s;
    s.pixelSize = 20;
    s.alignment = a;
    s.wrap = wrap;
    return ShapeText(text, s, area);
  }
  FontRef latin, cjk, savedDefault;
  std::vector<FontRef> savedFallbacks;
};

float X(const ShapedGlyph& g) { return g.origin.x; }

TEST_F(TextShaper, ArabicJoinsAndRunsRightToLeftWithItsNumberLeftToRight) {
  // "Hole 12": the Arabic word first in reading order, so it stands on the right.
  const std::string word = "\u0627\u0644\u062D\u0641\u0631\u0629";  // the word, six letters
  ShapedText t = Shape(word + " 12");
  EXPECT_TRUE(t.rightToLeft);
  EXPECT_FALSE(t.missingGlyphs);
  ASSERT_GE(t.glyphs.size(), 8u);
  // The digits come from the Latin font, 1 left of 2, and both left of every Arabic glyph.
  auto one = std::find_if(t.glyphs.begin(), t.glyphs.end(),
                          [&](const ShapedGlyph& g) { return g.glyph == latin->GlyphIndex('1'); });
  auto two = std::find_if(t.glyphs.begin(), t.glyphs.end(),
                          [&](const ShapedGlyph& g) { return g.glyph == latin->GlyphIndex('2'); });
  ASSERT_NE(one, t.glyphs.end());
  ASSERT_NE(two, t.glyphs.end());
  EXPECT_LT(X(*one), X(*two));
  float arabicLeft = 1e9f;
  for (const ShapedGlyph& g : t.glyphs)
    if (g.glyph != one->glyph && g.glyph != two->glyph && g.glyph != latin->GlyphIndex(' '))
      arabicLeft = std::min(arabicLeft, X(g));
  EXPECT_GT(arabicLeft, X(*two));
  // The word reads from the right: its first letter, the alef (which joins nothing after it, so
  // it keeps its own form), is the rightmost glyph.
  const auto rightmost =
      std::max_element(t.glyphs.begin(), t.glyphs.end(),
                       [](const ShapedGlyph& a, const ShapedGlyph& b) { return X(a) < X(b); });
  EXPECT_EQ(rightmost->glyph, latin->GlyphIndex(0x0627));

  // Dal, waw, reh join nothing that follows: each keeps its own form, and they stand right to
  // left in the order they are written.
  ShapedText unjoined = Shape("\u062F\u0648\u0631");
  ASSERT_EQ(unjoined.glyphs.size(), 3u);
  std::vector<std::pair<float, std::uint32_t>> byPlace;
  for (const ShapedGlyph& g : unjoined.glyphs) byPlace.push_back({X(g), g.glyph});
  std::sort(byPlace.begin(), byPlace.end());
  EXPECT_EQ(byPlace[2].second, latin->GlyphIndex(0x062F)) << "the first letter is not rightmost";
  EXPECT_EQ(byPlace[1].second, latin->GlyphIndex(0x0648));
  EXPECT_EQ(byPlace[0].second, latin->GlyphIndex(0x0631)) << "the last letter is not leftmost";

  // Joined forms: a beh between two others is shaped differently from a beh standing alone.
  ShapedText alone = Shape("\u0628"), joined = Shape("\u0628\u0628\u0628");
  ASSERT_EQ(alone.glyphs.size(), 1u);
  ASSERT_EQ(joined.glyphs.size(), 3u);
  EXPECT_NE(joined.glyphs[1].glyph, alone.glyphs[0].glyph);
  EXPECT_NE(joined.glyphs[0].glyph, joined.glyphs[2].glyph);  // the first and last forms differ
  EXPECT_EQ(alone.glyphs[0].glyph, latin->GlyphIndex(0x0628));
}

TEST_F(TextShaper, LatinWrapsAtSpacesAndALongWordOverflows) {
  ShapedText t = Shape("Roll the shape over its edge", {0, 0, 120, 200});
  EXPECT_GT(t.lineCount, 1);
  EXPECT_FALSE(t.overflows);
  EXPECT_LE(t.bounds.width, 120);
  ShapedText one =
      Shape("Roll the shape over its edge", {0, 0, 120, 200}, TextAnchor::UpperLeft, false);
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_TRUE(one.overflows);
  ShapedText word = Shape("Unbreakablewordthatdoesnotfit", {0, 0, 100, 200});
  EXPECT_EQ(word.lineCount, 1);
  EXPECT_TRUE(word.overflows);
  EXPECT_EQ(Shape("two\nlines").lineCount, 2);
  // A no-break space (plain or narrow) is no place to break: the pair overflows on one line.
  const Rect justOneWord{0, 0, Shape("aaaa ").bounds.width + 4, 200};
  EXPECT_EQ(Shape("aaaa bbbb", justOneWord).lineCount, 2);
  for (const char* nbsp : {"\u00A0", "\u202F"}) {
    ShapedText kept = Shape(std::string("aaaa") + nbsp + "bbbb", justOneWord);
    EXPECT_EQ(kept.lineCount, 1) << nbsp;
    EXPECT_TRUE(kept.overflows) << nbsp;
  }
  // Too many lines for the height overflows too.
  EXPECT_TRUE(Shape("a b c d e f g", {0, 0, 15, 30}).overflows);
}

TEST_F(TextShaper, JapaneseWrapsBetweenCharactersFromTheCjkFontAndNoLineStartsWithAStop) {
  const std::string text =
      "\u56DB\u89D2\u3044\u30D6\u30ED\u30C3\u30AF\u3092\u8EE2\u304C\u3057\u3066\u3001"
      "\u30B4\u30FC\u30EB\u307E\u3067\u9053\u3092\u4F5C\u308D\u3046\u3002";
  ShapedText t = Shape(text, {0, 0, 130, 400});
  EXPECT_FALSE(t.missingGlyphs);
  EXPECT_FALSE(t.overflows);
  EXPECT_GE(t.lineCount, 3);
  for (const ShapedGlyph& g : t.glyphs) EXPECT_EQ(g.font, cjk.get());
  // The first glyph of each line (lines top down, by baseline) is never the comma or full stop.
  std::vector<std::pair<float, float>> starts;  // baseline, leftmost x
  for (const ShapedGlyph& g : t.glyphs) {
    auto it =
        std::find_if(starts.begin(), starts.end(), [&](auto& s) { return s.first == g.origin.y; });
    if (it == starts.end()) starts.push_back({g.origin.y, X(g)});
  }
  EXPECT_EQ(static_cast<int>(starts.size()), t.lineCount);
  for (const ShapedGlyph& g : t.glyphs)
    for (auto [y, x] : starts)
      if (g.origin.y == y && X(g) == x) {
        EXPECT_NE(g.glyph, cjk->GlyphIndex(0x3001));
        EXPECT_NE(g.glyph, cjk->GlyphIndex(0x3002));
      }
}

TEST_F(TextShaper, CharactersNoFontHasAreReportedAndAlignmentPlacesTheLine) {
  EXPECT_TRUE(Shape("A\U0010FFFD").missingGlyphs);
  EXPECT_FALSE(
      Shape("Undo \u53D6\u308A\u6D88\u3057").missingGlyphs);  // Latin and CJK fonts together
  const Rect area{100, 50, 400, 60};
  ShapedText left = Shape("Hint", area, TextAnchor::MiddleLeft);
  ShapedText centre = Shape("Hint", area, TextAnchor::MiddleCenter);
  ShapedText right = Shape("Hint", area, TextAnchor::LowerRight);
  EXPECT_NEAR(left.bounds.x, 100, 1e-3);
  EXPECT_NEAR(centre.bounds.x + centre.bounds.width * 0.5f, 300, 0.5f);
  EXPECT_NEAR(right.bounds.xMax(), 500, 1e-3);
  EXPECT_NEAR(right.bounds.y, 50, 1e-3);
  EXPECT_NEAR(centre.bounds.y + centre.bounds.height * 0.5f, 80, 0.5f);
  // Colour markup reaches the glyphs it covers.
  ShapedText coloured = Shape("a<color=#ff0000>b</color>c");
  ASSERT_EQ(coloured.glyphs.size(), 3u);
  EXPECT_EQ(coloured.glyphs[1].color, Color::FromBytes(255, 0, 0));
  EXPECT_EQ(coloured.glyphs[0].color, Color::White());
}

}  // namespace
}  // namespace brevant
