// The hint stock through a hole: free help on the first holes, spending, the out-of-hints offer
// and its rewarded refill of six, and the spare-piece bonus.
#include <gtest/gtest.h>

#include <map>

#include "helps_game.h"
#include "platform/log.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {
namespace {

using test::Folder;
using test::HelpsGame;

TEST(HintStock, OnHolesOneToFourThreeHintsAreFreeAndTheFourthIsRefused) {
  struct Case {
    int hole;
    int hintsAfterThree;  // of the 5 a new save has
    bool skipOffered;     // from hole 5 the skip button takes the spent hint button's place
  } cases[] = {{4, 5, false}, {5, 2, true}};
  for (const Case& c : cases) {
    Folder data, cloud;
    HelpsGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(c.hole));
    ASSERT_EQ(g.save().hints, 5);
    for (int press = 1; press <= 3; ++press) {
      g.lm().Hint();
      g.Seconds(1);
      EXPECT_EQ(g.save().hintCount, press) << "hole " << c.hole;
      EXPECT_EQ(g.ShapesWithTilesShown(), press) << "hole " << c.hole;
    }
    EXPECT_EQ(g.save().hints, c.hintsAfterThree) << "hole " << c.hole;
    EXPECT_FALSE(UIScore::inst->hintOffered) << "hole " << c.hole;
    EXPECT_EQ(UIScore::inst->skipOffered, c.skipOffered) << "hole " << c.hole;
    EXPECT_TRUE(g.save().usedHint);
    Log::Clear();
    g.lm().Hint();
    EXPECT_TRUE(Log::Contains("Already have hints on for this level...", LogLevel::Warning))
        << "hole " << c.hole;
    EXPECT_EQ(g.save().hints, c.hintsAfterThree) << "hole " << c.hole;
    EXPECT_EQ(g.save().hintCount, 3);
  }
}

TEST(HintStock, SpendingRunsOutIntoTheOfferWhoseBreakRefillsSix) {
  Folder data, cloud;
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  const Hole& h = g.hole();
  const std::string slot0 = std::to_string(h.hintSlotOrder[0]);
  g.save().hints = 2;

  // Two hints spend the stock: each marks the slot of the solution's next shape and lights its
  // tiles.
  g.lm().Hint();
  g.Seconds(1);
  EXPECT_EQ(g.save().hints, 1);
  EXPECT_EQ(g.Badges(), slot0 + ":1");
  EXPECT_EQ(g.ShapesWithTilesShown(), 1);
  EXPECT_EQ(g.OnDisk().hints, 1);  // saved at once
  g.lm().Hint();
  g.Seconds(1);
  EXPECT_EQ(g.save().hints, 0);
  EXPECT_EQ(g.save().hintCount, 2);
  EXPECT_EQ(g.ShapesWithTilesShown(), 2);

  // Out of hints: the offer opens, and a second press cancels it; nothing is spent.
  Panel_BuyUndos& offer = *Panel_BuyUndos::inst;
  g.lm().Hint();
  ASSERT_TRUE(offer.isOpen);
  EXPECT_EQ(offer.heading, "OUT OF HINTS");
  EXPECT_TRUE(offer.advertKeyEnabled);
  g.lm().Hint();
  EXPECT_FALSE(offer.isOpen);
  g.lm().Hint();
  ASSERT_TRUE(offer.isOpen);
  EXPECT_EQ(g.save().hints, 0);
  EXPECT_EQ(g.save().hintCount, 2);
  const auto shops = g.Events("Open_Shop");
  ASSERT_EQ(shops.size(), 2u);
  EXPECT_EQ(shops[0]["From"], "Hints");
  EXPECT_EQ(shops[0]["Type"], "Campaign");
  EXPECT_EQ(shops[0]["Complete"], false);
  EXPECT_EQ(shops[0]["Hints"], 0);  // the player's statistics ride along

  // The break watched through: six hints, counted, noticed, the offer closed.
  offer.OnClicked_WatchAd_Hints();
  ASSERT_TRUE(g.world->videos().IsShowing());
  EXPECT_EQ(g.save().hints, 0);  // nothing before the break ends
  ASSERT_TRUE(g.WatchBreak());
  EXPECT_EQ(g.save().hints, 6);
  EXPECT_EQ(g.save().adCountHint, 1);
  EXPECT_FALSE(offer.isOpen);
  EXPECT_EQ(g.Notices().back(), "BONUS_HINTS 6");
  const auto rewards = g.Events("Currency_In");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0]["CurrencyType"], "Hint");
  EXPECT_EQ(rewards[0]["Amount"], 6);
  EXPECT_EQ(rewards[0]["Source"], "AD");
  EXPECT_EQ(rewards[0]["HintCount"], 2);
  EXPECT_EQ(rewards[0]["AdsHints"], 1);
  SaveData disk = g.OnDisk();
  EXPECT_EQ(disk.hints, 6);
  EXPECT_EQ(disk.adCountHint, 1);

  // The third hint comes from the refill; a fourth has nothing left to show.
  g.lm().Hint();
  g.Seconds(1);
  EXPECT_EQ(g.save().hints, 5);
  // Badges read in slot order; each shows the number of its shape in the solution.
  std::map<int, int> expected;
  for (int i = 0; i < 3; ++i) expected[h.hintSlotOrder[static_cast<size_t>(i)]] = i + 1;
  std::string badges;
  for (auto [slot, number] : expected)
    badges += (badges.empty() ? "" : " ") + std::to_string(slot) + ":" + std::to_string(number);
  EXPECT_EQ(g.Badges(), badges);
  EXPECT_EQ(g.ShapesWithTilesShown(), 3);
  g.lm().Hint();
  EXPECT_EQ(g.save().hints, 5);
  EXPECT_EQ(g.save().hintCount, 3);
}

TEST(HintStock, ABreakClosedEarlyOrMissingGivesNothingAndLeavesTheOfferOpen) {
  for (bool videosAvailable : {true, false}) {
    Folder data, cloud;
    HelpsGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(8));
    g.world->videos().SetVideosAvailable(videosAvailable);
    g.save().hints = 0;
    g.lm().Hint();
    Panel_BuyUndos& offer = *Panel_BuyUndos::inst;
    ASSERT_TRUE(offer.isOpen);
    EXPECT_EQ(offer.advertKeyEnabled, videosAvailable);
    Log::Clear();
    offer.OnClicked_WatchAd_Hints();
    if (videosAvailable) {
      ASSERT_TRUE(g.world->videos().IsShowing());
      g.Seconds(2);
      g.world->videos().Close();
      g.Seconds(1);
    } else {
      EXPECT_EQ(g.Notices().back(), "WATCHAD_NONE");
    }
    EXPECT_TRUE(Log::Contains("Watch ad hint complete! False")) << videosAvailable;
    EXPECT_EQ(g.save().hints, 0) << videosAvailable;
    EXPECT_EQ(g.save().adCountHint, 0) << videosAvailable;
    EXPECT_TRUE(offer.isOpen) << videosAvailable;
    EXPECT_TRUE(g.Events("Currency_In").empty()) << videosAvailable;
  }
}

TEST(HintStock, ASolutionOfTwoShapesTakesTwoHintsAndNoMore) {
  Folder data, cloud;
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  // The slot list keeps three entries whatever the solution's length; the record says two shapes.
  g.hole().shapeOrder.pop_back();
  g.lm().Hint();
  g.lm().Hint();
  EXPECT_EQ(g.save().hints, 3);
  Log::Clear();
  g.lm().Hint();
  EXPECT_TRUE(Log::Contains("Already have hints on for this level...", LogLevel::Warning));
  EXPECT_EQ(g.save().hints, 3);
  EXPECT_EQ(g.save().hintCount, 2);
}

TEST(HintStock, AHoleSolvedWithTwoShapesToSpareAddsTwoHints) {
  Folder data, cloud;
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  ASSERT_EQ(g.save().hints, 5);
  // A fixture hole that the first shape solves: its end tile moved onto that shape's last tile.
  const size_t gestures = g.FirstShapeGestures();
  ASSERT_FALSE(g.Solve(0, gestures));
  ASSERT_FALSE(g.lm().currentShape->lastDetatched.empty());
  const Vector3 last = g.lm().currentShape->lastDetatched.front()->position();
  g.lm().undoPressTimer = 1;
  g.lm().Undo();
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().clearingPuzzle && !g.lm().undoing; }));
  Transform& end = *g.hole().endPosition;
  end.SetPosition({last.x, end.position().y, last.z});

  ASSERT_TRUE(g.Solve(0, gestures));
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().isFlashingPieces; }));
  EXPECT_EQ(g.lm().GetNumberOfShapesInPallette(), 2);
  EXPECT_EQ(g.save().hints, 7);
  EXPECT_EQ(g.save().sparePiece, 1);
  EXPECT_TRUE(g.hole().holeBonusesAwarded);
  const std::string bonus = UINextHole::inst->bonusTexts.back();
  ASSERT_FALSE(bonus.empty());
  EXPECT_EQ(bonus.back(), 's');  // two pieces
  EXPECT_EQ(g.OnDisk().hints, 7);
  const auto complete = g.Events("Hole_Complete");
  ASSERT_EQ(complete.size(), 1u);
  EXPECT_EQ(complete[0]["BonusHints"], 2);
}

}  // namespace
}  // namespace brevant
