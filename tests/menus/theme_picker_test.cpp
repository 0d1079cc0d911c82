// The theme picker in the real play world: each button as the hole allows, a locked theme that
// cannot be chosen, a chosen one recolouring the scene and kept over a restart, and unlock lists
// shorter than the row of buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "menus_world.h"
#include "platform/application.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "presentation/board_marker_colours.h"
#include "presentation/color_palette.h"

namespace brevant {
namespace {

using test::MenusWorld;

struct Look {
  bool choosable, labelShown, lockShown;
  bool fullSwatch;  // the theme's own colour, not the faint empty ring
};

Look LookOf(const UIThemeButton& b) {
  return {!b.key->disabled, b.labelHole->gameObject().activeSelf(), b.lockIcon->activeSelf(),
          b.swatch->texture == b.spriteSwatchFull};
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ThemePicker, OnlyUnlockedThemesCanBeChosenAndTheChoiceRecoloursTheSceneAndIsKept) {
  MenusWorld w;
  w.Start(20);
  ColorPalette& palette = *ColorPalette::inst;
  ASSERT_GE(palette.ThemeCount(), 5);
  ASSERT_EQ(palette.themeHoleUnlocks.size(), static_cast<size_t>(palette.ThemeCount()));
  // The shipped list: hole 0, 12, 20, 30, ... Hole 20 opens the first three.
  ASSERT_LE(palette.themeHoleUnlocks[2], 20);
  ASSERT_GT(palette.themeHoleUnlocks[3], 20);
  w.Click("ThemesButton");
  ASSERT_TRUE(w.themes().themesOpen);
  ASSERT_EQ(UIContainer::currentContainer(), &w.themes());
  const std::vector<UIThemeButton*>& buttons = w.themes().themeButtons;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    SCOPED_TRACE(i);
    const Look look = LookOf(*buttons[static_cast<size_t>(i)]);
    if (i <= 2) {  // open
      EXPECT_TRUE(look.choosable && look.fullSwatch);
      EXPECT_FALSE(look.labelShown || look.lockShown);
    } else if (i == 3) {  // the next to open names its hole
      EXPECT_FALSE(look.choosable);
      EXPECT_TRUE(look.labelShown && look.lockShown && look.fullSwatch);
      EXPECT_EQ(buttons[3]->labelHole->text, "Hole " + std::to_string(palette.themeHoleUnlocks[3]));
    } else {  // the rest are only a faint ring and a lock
      EXPECT_FALSE(look.choosable || look.labelShown || look.fullSwatch);
      EXPECT_TRUE(look.lockShown);
    }
  }

  const int before = palette.currentIndex;
  w.Click("Theme3");
  EXPECT_EQ(palette.currentIndex, before) << "a locked theme is not chosen";
  EXPECT_TRUE(w.themes().themesOpen);
  w.themes().SetTheme(4);  // nor from anywhere else
  EXPECT_EQ(palette.currentIndex, before);

  const int chosen = before == 2 ? 1 : 2;
  w.Click("Theme" + std::to_string(chosen));
  EXPECT_EQ(palette.currentIndex, chosen);
  EXPECT_EQ(w.save().selectedTheme, chosen);
  EXPECT_FALSE(w.themes().themesOpen) << "choosing closes the picker";
  EXPECT_TRUE(UIContainer::containerStack().empty());
  w.driver->AdvanceSeconds(1);
  const Palette& now = palette.palettes[static_cast<size_t>(chosen)];
  EXPECT_EQ(w.lm().possibleMoveColor,
            MarkerColoursFor(now).rollMarker.WithAlpha(w.lm().possibleMoveColor.a))
      << "the scene takes the theme's colours";
  EXPECT_EQ(w.themes().currentPaletteSwatch->color, now.colSwatch);
  // The menus follow too: a settings row and the bottom row's gear take the new theme's back
  // colour.
  EXPECT_EQ(w.Object("CreditsRow").GetComponent<Image>()->color,
            now.colUIBack_Corners.WithAlpha(0.92f));
  EXPECT_EQ(w.Object("SettingsButton").GetComponent<Image>()->color,
            now.colUIBack_Corners.WithAlpha(0.92f));
  EXPECT_NE(now.colUIBack_Corners, palette.palettes[static_cast<size_t>(before)].colUIBack_Corners);
  const std::string events = ReadAll(w.data.path() / "analytics.jsonl");
  EXPECT_NE(events.find("\"Switched_Theme\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"Theme\":" + std::to_string(chosen)), std::string::npos) << events;
  // Chosen in the campaign, the event still names the daily built beside it.
  ASSERT_NE(w.lm().currentDaily, nullptr);
  EXPECT_NE(events.find("\"Daily Hole\":" + std::to_string(w.lm().currentDaily->hole)),
            std::string::npos)
      << events;

  w.Close();
  w.Open();
  w.Start(20);
  EXPECT_EQ(ColorPalette::inst->currentIndex, chosen);
}

TEST(ThemePicker, TheBackKeyClosesThePickerOneStepBackToTheHudWithoutQuitting) {
  MenusWorld w;
  w.Start(12);
  w.Key(KeyCode::Tab);  // the HUD's buttons, then down and right to the themes button
  w.Key(KeyCode::Down);
  w.Key(KeyCode::Right);
  ASSERT_EQ(w.hud().CurrentKey(), w.themes().themeButtonKey);
  w.Key(KeyCode::Return);
  w.driver->AdvanceSeconds(0.5);
  ASSERT_TRUE(w.themes().themesOpen);
  EXPECT_EQ(UIContainer::containerStack().size(), 2u);
  EXPECT_FALSE(w.settings().settingButtonnCanvasGroup->interactable)
      << "the gear steps aside while it is open";
  w.Key(KeyCode::Escape);
  w.driver->AdvanceSeconds(0.6);
  EXPECT_FALSE(w.themes().themesOpen);
  EXPECT_EQ(UIContainer::currentContainer(), &w.hud()) << "one step back, not past the HUD";
  EXPECT_TRUE(w.settings().settingButtonnCanvasGroup->interactable);
  EXPECT_FALSE(Application::QuitRequested());
}

TEST(ThemePicker, UnlockListsShorterThanTheButtonsOrThemesLeaveTheRestLocked) {
  MenusWorld w;
  w.Start(12);
  ColorPalette& palette = *ColorPalette::inst;
  const std::vector<int> unlocks = palette.themeHoleUnlocks;
  const std::vector<Palette> themes = palette.palettes;
  struct Case {
    size_t unlocks;  // entries left in the unlock list
    int themes;      // themes left loaded
    int open;        // buttons that may be chosen at hole 12
  };
  for (const Case c :
       {Case{2, 10, 2}, Case{1, 10, 1}, Case{0, 10, 1}, Case{10, 1, 1}, Case{10, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.unlocks) + " unlocks, " + std::to_string(c.themes) + " themes");
    palette.themeHoleUnlocks.assign(unlocks.begin(),
                                    unlocks.begin() + static_cast<std::ptrdiff_t>(c.unlocks));
    palette.palettes.assign(themes.begin(), themes.begin() + c.themes);
    w.themes().SetColours();
    int open = 0;
    for (const UIThemeButton* b : w.themes().themeButtons) open += !b->key->disabled;
    EXPECT_EQ(open, c.open);
    w.themes().SetTheme(5);
    EXPECT_NE(palette.currentIndex, 5);
    EXPECT_EQ(w.themes().CheckAllUnlocked(), c.unlocks > 0 && c.unlocks <= 2);
  }
}

}  // namespace
}  // namespace brevant
