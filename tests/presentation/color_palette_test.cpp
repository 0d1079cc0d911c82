// The theme component: start after the save loads, choosing, unlocking and stepping themes,
// refused images, the unlock holes and the ambient fade.
#include "presentation/color_palette.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/gm.h"
#include "persistence/test_support.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "presentation/palette_fixture.h"
#include "presentation/sm.h"

namespace brevant {
namespace {

// A palette image whose pieces and ambient carry the given shade, so themes tell apart.
Texture2D ThemeImage(const std::string& name, int shade, int width = 256, int height = 160) {
  Texture2D t = test::BlankPalette(width, height);
  t.name = name;
  test::PaintCell(t, 0, 0, test::ByteColor(shade, 0, 0));  // outer piece colour
  test::PaintCell(t, 0, 2, test::ByteColor(0, shade, 0));  // ambient
  return t;
}

class ThemesScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    palette = scene.CreateObject("ColorPalette")->AddComponent<ColorPalette>();
    sm = scene.CreateObject("SM")->AddComponent<SM>();
    palette->gm = &gm;
    ColorPalette::onChangedPallete.Add(this, [this] { ++changes; });
  }
  void TearDown() override { ColorPalette::onChangedPallete.Remove(this); }

  // Three themes unlocking at holes 0, 12 and 30; the save is loaded on the next frame.
  void StartWithThreeThemes(int savedTheme) {
    palette->paletteTextures = {ThemeImage("a.png", 100), ThemeImage("b.png", 150),
                                ThemeImage("c.png", 200)};
    palette->paletteUnlockHoles = {0, 12, 30};
    gm.saveData.selectedTheme = savedTheme;
    scene.Step(1 / 60.0f);
    ASSERT_FALSE(palette->initialised);  // waits for the save
    gm.isLoaded = true;
    scene.Step(1 / 60.0f);
    ASSERT_TRUE(palette->initialised);
  }
  // The start routine begins on the first frame and sees the loaded save on the next.
  void StepTwoFrames() {
    scene.Step(1 / 60.0f);
    scene.Step(1 / 60.0f);
  }
  float OuterRed() const { return ColorPalette::Current().colPieceOuter.r; }

  test::TempFolder folder;
  GM gm{GmOptions{folder.path(), nullptr, {}}};
  Scene scene;
  ColorPalette* palette = nullptr;
  SM* sm = nullptr;
  int changes = 0;
};

TEST_F(ThemesScene, StartsOnceTheSaveIsLoadedWithTheSavedTheme) {
  StartWithThreeThemes(1);
  EXPECT_EQ(palette->ThemeCount(), 3);
  EXPECT_EQ(palette->currentIndex, 1);
  EXPECT_FLOAT_EQ(OuterRed(), 150 / 255.0f);
  EXPECT_EQ(palette->ambientColor, test::ByteColor(0, 150, 0));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Log::Contains("Color Palettes Initialised", LogLevel::Info));
}

TEST_F(ThemesScene, ASavedThemePastTheLoadedOnesShowsThemeZeroUntilOneIsChosen) {
  StartWithThreeThemes(7);
  EXPECT_EQ(palette->currentIndex, 7);
  EXPECT_FLOAT_EQ(OuterRed(), 100 / 255.0f);
  palette->SetTheme(2);
  EXPECT_FLOAT_EQ(OuterRed(), 200 / 255.0f);
  EXPECT_EQ(gm.saveData.selectedTheme, 2);
}

TEST_F(ThemesScene, SetThemeTakesOnlyALoadedTheme) {
  StartWithThreeThemes(1);
  struct Case {
    int id;
    bool taken;
  };
  for (Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{99, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.id);
    palette->SetTheme(1);
    int before = changes;
    palette->SetTheme(c.id);
    EXPECT_EQ(palette->currentIndex, c.taken ? c.id : 1);
    EXPECT_EQ(gm.saveData.selectedTheme, c.taken ? c.id : 1);
    EXPECT_EQ(changes - before, c.taken ? 1 : 0);
  }
  EXPECT_EQ(sm->CountPlayed(SFXType::THEME_UNLOCK), 0);
}

TEST_F(ThemesScene, UnlockAndIncrementChooseTheThemeWithTheUnlockSound) {
  StartWithThreeThemes(0);
  palette->UnlockTheme(2);
  EXPECT_EQ(palette->currentIndex, 2);
  EXPECT_EQ(gm.saveData.selectedTheme, 2);
  EXPECT_EQ(sm->CountPlayed(SFXType::THEME_UNLOCK), 1);
  palette->UnlockTheme(3);  // no such theme: nothing, silently
  EXPECT_EQ(palette->currentIndex, 2);
  EXPECT_EQ(sm->CountPlayed(SFXType::THEME_UNLOCK), 1);

  // Stepping on from the last theme does nothing and plays nothing.
  int before = changes;
  palette->IncrementTheme();
  EXPECT_EQ(palette->currentIndex, 2);
  EXPECT_EQ(changes, before);
  EXPECT_EQ(sm->CountPlayed(SFXType::THEME_UNLOCK), 1);

  palette->SetTheme(0);
  palette->IncrementTheme();
  EXPECT_EQ(palette->currentIndex, 1);
  EXPECT_EQ(gm.saveData.selectedTheme, 1);
  EXPECT_EQ(sm->CountPlayed(SFXType::THEME_UNLOCK), 2);
}

TEST_F(ThemesScene, ARefusedImageIsSkippedWithItsUnlockHole) {
  // The middle image is too short for its bottom row of cells.
  palette->paletteTextures = {ThemeImage("a.png", 100), ThemeImage("short.png", 150, 256, 100),
                              ThemeImage("c.png", 200)};
  palette->paletteUnlockHoles = {0, 12, 30};
  gm.isLoaded = true;
  gm.saveData.selectedTheme = 1;
  StepTwoFrames();
  EXPECT_EQ(palette->ThemeCount(), 2);
  EXPECT_EQ(palette->themeHoleUnlocks, (std::vector<int>{0, 30}));
  EXPECT_FLOAT_EQ(OuterRed(), 200 / 255.0f);  // theme 1 is now the third image
  EXPECT_TRUE(Log::Contains("short.png", LogLevel::Error));
  EXPECT_EQ(palette->ThemeUnlockedAt(30), 1);
  EXPECT_EQ(palette->ThemeUnlockedAt(12), -1);
}

TEST_F(ThemesScene, WithNoReadableImageTheBuiltInThemeStays) {
  palette->paletteTextures = {ThemeImage("tiny.png", 100, 64, 64)};
  palette->paletteUnlockHoles = {0};
  gm.isLoaded = true;
  StepTwoFrames();
  EXPECT_TRUE(palette->initialised);
  EXPECT_EQ(palette->ThemeCount(), 0);
  EXPECT_EQ(ColorPalette::Current().colPieceOuter, Palette{}.colPieceOuter);
  palette->SetTheme(0);
  palette->IncrementTheme();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(Log::Contains("Color Palettes Initialised", LogLevel::Info));
}

TEST_F(ThemesScene, TheAmbientLightGlidesToTheNewTheme) {
  StartWithThreeThemes(0);
  palette->SetTheme(2);
  // 4 × 0.1 s: two fifths of the way from green 100 to green 200 in one step.
  palette->FadeAmbient(0.1f);
  EXPECT_NEAR(palette->ambientColor.g, (100 + 0.4f * 100) / 255.0f, 1e-5f);
  for (int i = 0; i < 200 && palette->ambientColor != palette->current().colAmbient; ++i)
    palette->FadeAmbient(1 / 60.0f);
  EXPECT_EQ(palette->ambientColor, test::ByteColor(0, 200, 0));
  palette->SetTheme(0);
  palette->FadeAmbient(0.25f);  // a factor of 1 arrives at once
  EXPECT_EQ(palette->ambientColor, test::ByteColor(0, 100, 0));
}

}  // namespace
}  // namespace brevant
