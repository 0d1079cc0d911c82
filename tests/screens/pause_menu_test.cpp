// The desktop's pause menu in the real play world: the back key at the top level opens it and
// closes it again, its buttons resume, open the settings and quit, and a back press that closes
// another panel never also opens it or quits.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/application.h"
#include "screens/screens_game.h"
#include "ui/menus/panel_settings.h"
#include "ui/panels/panel_key_help.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/screens/ui_pause_menu.h"

namespace brevant {
namespace {

using test::Folder;
using test::ScreensGame;
using test::Shown;

class PauseMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ForgetQuit();
    GMLifecycle::blockQuitUntil = 0;  // a break card of an earlier test may have set it
    ASSERT_TRUE(g.StartOn(6));
    ASSERT_TRUE(g.UntilUiRests());
  }
  void TearDown() override {
    Application::ForgetQuit();
    GMLifecycle::blockQuitUntil = 0;
    GameInput() = InputState();
  }
  void Back() {
    g.Key(KeyCode::Escape);
    g.UntilUiRests();
  }
  UIPauseMenu& menu() { return *UIPauseMenu::inst; }

  Folder data, cloud;
  ScreensGame g{data.path(), cloud.path()};
};

TEST_F(PauseMenu, TheBackKeyOpensItAndClosesItAgainAndPlayGoesOn) {
  Back();
  ASSERT_TRUE(menu().open());
  EXPECT_TRUE(Shown(menu().resumeKey));
  EXPECT_TRUE(Shown(menu().quitKey));
  EXPECT_FALSE(Application::QuitRequested());
  // While it is open a drag on the palette picks nothing up.
  const Vector3 s =
      g.lm().paletteCamera->WorldToScreenPoint(g.lm().levelShapesInPlay[0]->transform().position());
  g.FrameWith(InputEvent::PointerDown({s.x, s.y}));
  g.FrameWith(InputEvent::PointerMove({s.x, s.y + 60}));
  EXPECT_EQ(g.lm().draggingShape, nullptr);
  g.FrameWith(InputEvent::PointerUp({s.x, s.y + 60}));
  Back();
  EXPECT_FALSE(menu().open());
  EXPECT_TRUE(UIContainer::containerStack().empty());
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(g.lm().state, GameState::Playing);
}

TEST_F(PauseMenu, TheBoardRestsUnderItTheMarkersStandStill) {
  g.Solve(0, 1);  // the first shape dropped: its roll markers breathe
  ASSERT_NE(g.lm().currentShape, nullptr);
  auto markerAlpha = [this] { return g.lm().possibleMoveColor.a; };
  std::set<float> seen;
  for (int i = 0; i < 60; ++i) g.Frame(), seen.insert(markerAlpha());
  ASSERT_GT(seen.size(), 10u) << "the markers animate in play";
  Back();
  ASSERT_TRUE(menu().open());
  const float still = markerAlpha();
  for (int i = 0; i < 60; ++i) g.Frame();
  EXPECT_EQ(markerAlpha(), still) << "nothing moves under the pause menu";
  Back();
  seen.clear();
  for (int i = 0; i < 60; ++i) g.Frame(), seen.insert(markerAlpha());
  EXPECT_GT(seen.size(), 10u) << "and they breathe again after it";
}

TEST_F(PauseMenu, ItsButtonsResumeOpenTheSettingsAndQuit) {
  // Resume by the pointer.
  Back();
  g.Click(ScreensGame::CentreOf(menu().resumeKey));
  g.UntilUiRests();
  EXPECT_FALSE(menu().open());
  // Settings opens the settings panel in the menu's place; the back key then closes the
  // settings and goes back to the game, neither pausing again nor quitting.
  Back();
  ASSERT_TRUE(Shown(menu().settingsKey));
  g.Click(ScreensGame::CentreOf(menu().settingsKey));
  g.UntilUiRests();
  EXPECT_FALSE(menu().open());
  ASSERT_TRUE(Panel_Settings::inst->settingsOpen);
  EXPECT_EQ(UIContainer::currentContainer(), Panel_Settings::inst);
  Back();
  EXPECT_FALSE(Panel_Settings::inst->settingsOpen);
  EXPECT_FALSE(menu().open());
  EXPECT_TRUE(UIContainer::containerStack().empty());
  EXPECT_FALSE(Application::QuitRequested());
  // With no settings panel behind it, the menu does not offer the button and closes up.
  std::function<void()> settings = std::move(menu().openSettings);
  menu().openSettings = nullptr;
  Back();
  EXPECT_FALSE(menu().settingsButton->activeInHierarchy());
  g.Key(KeyCode::Up);  // after the pointer, the first arrow only hands the menu to the keys
  g.Key(KeyCode::Down);
  EXPECT_EQ(menu().CurrentKey(), menu().quitKey);
  Back();
  menu().openSettings = std::move(settings);
  // Quit by the keys: down past Settings from Resume, then Enter.
  Back();
  ASSERT_TRUE(menu().open());
  g.Key(KeyCode::Down);
  EXPECT_EQ(menu().CurrentKey(), menu().settingsKey);
  g.Key(KeyCode::Down);
  EXPECT_EQ(menu().CurrentKey(), menu().quitKey);
  EXPECT_FALSE(Application::QuitRequested());
  g.Key(KeyCode::Return);
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(PauseMenu, ABackPressThatClosesAPanelNeitherOpensItNorQuits) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<bool()> isOpen;
  };
  const Case cases[] = {
      {"the skip panel", [this] { g.lm().Skip(); },
       [] { return Panel_Skip_Intro::inst->infoOpen; }},
      {"the hint offer",
       [this] {
         g.save().hints = 0;
         g.lm().Hint();
       },
       [] { return Panel_BuyUndos::inst->isOpen; }},
      {"the key help", [] { Panel_KeyHelp::inst->Toggle(); },
       [] { return Panel_KeyHelp::inst->open(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    g.UntilUiRests();
    ASSERT_TRUE(c.isOpen());
    Back();
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(menu().open());
    EXPECT_TRUE(UIContainer::containerStack().empty());
    EXPECT_FALSE(Application::QuitRequested());
  }
  // A press at once on the top level is the menu's.
  Back();
  EXPECT_TRUE(menu().open());
}

TEST(PauseMenuOverTheNextHole, TheBackKeyOnTheHoleCompleteScreenPausesAndGoesBackToIt) {
  Application::ForgetQuit();
  Folder data, cloud;
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(5));
  ASSERT_TRUE(g.SolveToScreen());
  g.Key(KeyCode::Escape);
  g.UntilUiRests();
  ASSERT_TRUE(UIPauseMenu::inst->open());
  EXPECT_TRUE(UINextHole::inst->isOpen);
  g.Key(KeyCode::Escape);
  g.UntilUiRests();
  EXPECT_EQ(UIContainer::currentContainer(), UINextHole::inst);
  EXPECT_EQ(g.hole().hole, 5);
  EXPECT_FALSE(Application::QuitRequested());
  g.Key(KeyCode::N);
  EXPECT_EQ(g.hole().hole, 6);
  GameInput() = InputState();
}

}  // namespace
}  // namespace brevant
