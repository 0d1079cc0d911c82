// The hole-complete screen after a real win: which blocks it shows for the hole and the save,
// its lines, and its Next button from the keyboard, the pointer and the board.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/localization/localization_store.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "screens/screens_game.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/screens/next_hole_layout.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/ui_bounce.h"

namespace brevant {
namespace {

using test::Folder;
using test::ScreensGame;
using test::Shown;

struct Case {
  const char* what;
  int hole;
  bool rated;      // the save has rated the game, so no rate offer
  bool shareHook;  // the recording side can share
  bool leaderboard, share, rate, playRing;
  float nextY, moverY;
};

TEST(NextHoleScreen, ShowsTheBlocksTheHoleAndTheSaveCallFor) {
  // Hole 10 is one of the holes that make the rate offer due (unless rated); the share button
  // needs hole 7 or later, a recording of this mode and the share flow, and no rate offer.
  const Case cases[] = {
      {"early hole: Next alone, ringed", 2, true, true, false, false, false, true, -72, 0},
      {"hole 5: the leaderboard joins", 5, true, true, true, false, false, false, -140, -40},
      {"hole 7 with sharing: share above, its pulse heard", 7, true, true, true, true, false, false,
       -180, -55},
      {"hole 7 without the share flow", 7, true, false, true, false, false, false, -140, -40},
      {"hole 11 with sharing: its pulse silent", 11, true, true, true, true, false, false, -180,
       -55},
      {"hole 10, rate offer due: it takes the share's place", 10, false, true, true, false, true,
       false, -180, 55},
      {"hole 10, rated, no share flow", 10, true, false, true, false, false, false, -140, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder data, cloud;
    ScreensGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(c.hole));
    g.save().beenRated = c.rated;
    // An installation with a store page to rate the game on: without one no offer is made.
    g.gm().platform.settings.storePage = "https://brevant.example/review";
    UINextHole& screen = *UINextHole::inst;
    // The play world connects the share prompt; a case without the share flow takes it away.
    if (c.shareHook) screen.share.openPrompt = [] {};
    else screen.share = {};
    ASSERT_TRUE(g.SolveToScreen());
    EXPECT_EQ(UIContainer::currentContainer(), &screen);
    EXPECT_TRUE(Shown(screen.buttonNext));
    EXPECT_EQ(Shown(screen.buttonLeaderboard), c.leaderboard);
    EXPECT_EQ(Shown(screen.buttonShare), c.share);
    EXPECT_EQ(Shown(screen.buttonRate), c.rate);
    EXPECT_EQ(screen.imagePlayBounce->activeInHierarchy(), c.playRing);
    // Hidden buttons take neither the pointer nor the keys.
    for (UIKey* k : {screen.buttonLeaderboard, screen.buttonShare, screen.buttonRate})
      if (!Shown(k)) {
        EXPECT_TRUE(k->disabled);
        EXPECT_FALSE(EffectiveCanvasGroup(k->gameObject()).blocksRaycasts);
      }
    EXPECT_EQ(screen.shareUIBounce->playSound, c.share && c.hole == 7);
    EXPECT_FLOAT_EQ(screen.nextRect->anchoredPosition.y, c.nextY);
    EXPECT_FLOAT_EQ(screen.mainMover->anchoredPosition.y, c.moverY);
    EXPECT_EQ(g.TextOf("NextHoleTitle"),
              Format(LMLocalization::GetLocalizedStringRaw("NEXT_HOLE_SOLVED"), c.hole));
    // Nothing shown overlaps: the blocks on screen lie apart.
    std::vector<Rect> shown;
    for (UIKey* k :
         {screen.buttonNext, screen.buttonLeaderboard, screen.buttonShare, screen.buttonRate})
      if (Shown(k)) shown.push_back(k->gameObject().GetComponent<RectTransform>()->ScreenRect());
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_TRUE(shown[i].yMax() <= shown[j].y || shown[j].yMax() <= shown[i].y)
            << i << " and " << j;
  }
}

TEST(NextHoleScreen, ASpareShapeBonusShowsACongratulationLine) {
  Folder data, cloud;
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  const int hintsBefore = g.save().hints;
  // The end tile moved onto the first shape's last tile: that shape solves the hole and the
  // other two are over.
  const size_t gestures = g.FirstShapeGestures();
  ASSERT_FALSE(g.Solve(0, gestures));
  const Vector3 last = g.lm().currentShape->lastDetatched.front()->position();
  g.lm().undoPressTimer = 1;
  g.lm().Undo();
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().clearingPuzzle && !g.lm().undoing; }));
  Transform& end = *g.hole().endPosition;
  end.SetPosition({last.x, end.position().y, last.z});
  ASSERT_TRUE(g.Solve(0, gestures));
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().isFlashingPieces && !g.lm().winInProcess; }) &&
              g.UntilUiRests());
  UINextHole& screen = *UINextHole::inst;
  ASSERT_FALSE(screen.bonusTexts.empty());
  ASSERT_FALSE(screen.bonusTexts.back().empty());  // the flow's bonus text
  EXPECT_EQ(g.save().hints, hintsBefore + 2);
  // The two hints rise from the end tile.
  ASSERT_FALSE(Panel_ScorePickup::inst->deployed.empty());
  EXPECT_EQ(Panel_ScorePickup::inst->deployed.back().text, "+2");
  // The line shows one of the three congratulations in place of the flow's text.
  const auto& table = *LocalizationStore::Instance().Table("EN");
  const std::set<std::string> congratulations{
      table.at("DAILY_CONGRATS_1"), table.at("DAILY_CONGRATS_2"), table.at("DAILY_CONGRATS_3")};
  EXPECT_TRUE(congratulations.count(screen.bonusText->text)) << screen.bonusText->text;
  EXPECT_TRUE(Shown(screen.bonusText));
  // The line breathes: over two seconds its alpha runs from faint to full.
  float faintest = 1, fullest = 0;
  for (int i = 0; i < 120; ++i) {
    g.RunUntil([] { return false; }, 1);
    faintest = std::min(faintest, screen.bonusText->color.a);
    fullest = std::max(fullest, screen.bonusText->color.a);
  }
  EXPECT_LT(faintest, 0.45f);
  EXPECT_GT(fullest, 0.95f);
  // A second completion of the hole (nothing granted) shows no line.
  screen.PopulateBonusText("");
  ASSERT_TRUE(g.RunUntil([&] { return screen.canvasGroupBonus->alpha == 0; }, 60));
  EXPECT_EQ(screen.bonusText->text, "");
}

TEST(NextHoleScreen, NextFromTheKeyTheButtonAndATapBesideTheButtons) {
  enum class Way { KeyN, NextButton, Beside };
  for (Way way : {Way::KeyN, Way::NextButton, Way::Beside}) {
    SCOPED_TRACE(static_cast<int>(way));
    Folder data, cloud;
    ScreensGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(5));
    ASSERT_TRUE(g.SolveToScreen());
    UINextHole& screen = *UINextHole::inst;
    if (way == Way::KeyN) g.Key(KeyCode::N);
    if (way == Way::NextButton) g.Click(ScreensGame::CentreOf(screen.buttonNext));
    // Beside: the top left corner of the window, clear of every button.
    if (way == Way::Beside) g.Click({20, static_cast<float>(Camera::screenHeight()) - 300});
    EXPECT_EQ(g.hole().hole, 6);
    EXPECT_FALSE(screen.isOpen);
    EXPECT_TRUE(UIContainer::containerStack().empty());
    EXPECT_EQ(g.save().hole, 6);
  }
}

TEST(NextHoleScreen, TheLeaderboardButtonOpensTheCampaignBoardAndDoesNotGoOn) {
  Folder data, cloud;
  std::ofstream(cloud.path() / "signed-in");
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(5));
  ASSERT_TRUE(g.gm().IsSignedIn());
  ASSERT_TRUE(g.SolveToScreen());
  Log::Clear();
  g.Click(ScreensGame::CentreOf(UINextHole::inst->buttonLeaderboard));
  EXPECT_EQ(g.hole().hole, 5);
  EXPECT_TRUE(UINextHole::inst->isOpen);
  const std::string board = g.gm().platform.settings.campaignBoard;
  ASSERT_FALSE(board.empty());
  EXPECT_TRUE(Log::Contains("LocalGameServices - leaderboards screen for " + board));
}

// The title is centred over the buttons on every screen shape and has the width of a tall
// screen's title at least, so it stays on one line; it stands above the buttons' block (which
// reaches 115 units above its centre, the share button's top) and clear of the preview and the
// friends' board.
TEST(NextHoleScreen, TheTitleIsCentredOverTheButtonsOnOneLineOnEveryScreenShape) {
  const auto overlap = [](const TopLeftBox& a, const TopLeftBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  for (const Vector2 canvas : {Vector2{540, 960}, Vector2{540, 1171}, Vector2{1707, 960},
                               Vector2{1280, 960}, Vector2{2276, 960}}) {
    for (const bool preview : {false, true}) {
      SCOPED_TRACE(testing::Message() << canvas.x << "x" << canvas.y << " preview " << preview);
      const NextHoleLayout l = LayOutNextHole(canvas, preview);
      const float titleCentre = l.title.x + l.title.width / 2;
      if (!preview || canvas.x > canvas.y) {
        EXPECT_NEAR(titleCentre, l.buttonsCentre.x, 1);
      }
      EXPECT_GE(l.title.width, 480);
      EXPECT_GE(l.title.x, 0);
      EXPECT_LE(l.title.x + l.title.width, canvas.x);
      EXPECT_LE(l.bonus.y + l.bonus.height, l.buttonsCentre.y - 115);
      EXPECT_FALSE(overlap(l.title, l.friends));
      EXPECT_FALSE(overlap(l.bonus, l.friends));
      if (preview) {
        EXPECT_FALSE(overlap(l.title, l.preview));
      }
    }
  }
}

}  // namespace
}  // namespace brevant
