// The daily hole and the calendar, headless: the game builds the same daily as the tool for a
// date; a date change while the game runs replaces the daily (the player is taken back to the
// campaign first, and only one daily stands at x = 1000); a solved daily comes back shrunk after a
// restart on the same day and is dropped on the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "daily_game.h"
#include "platform/scene/scene.h"
#include "puzzle/ground_piece.h"
#include "ui/screens/panel_daily_intro.h"

namespace brevant {
namespace {

using test::DailyGame;
using test::LocalInstant;

// The holes of the daily kind standing in the scene, and the land tiles out where the daily is.
int DailiesInScene(Scene& scene) {
  int n = 0;
  for (Hole* h : scene.FindComponents<Hole>())
    if (h->holeType == GameType::Daily && h->gameObject().activeInHierarchy()) ++n;
  return n;
}
size_t LandNearTheDaily(Scene& scene) {
  size_t n = 0;
  for (GroundPiece* g : scene.FindComponents<GroundPiece>())
    if (g->gameObject().activeInHierarchy() && g->transform().position().x > 900) ++n;
  return n;
}

TEST(DailyDate, TheGameAndTheToolBuildTheSameDailyForADate) {
  // Dates whose seeds (day + month + year) differ, across a month and a year end.
  for (CalendarDate date :
       {CalendarDate{2026, 12, 31}, CalendarDate{2027, 1, 1}, CalendarDate{2027, 3, 4}}) {
    DailyGame d;
    d.Launch();
    d.g().world->StartOnDaily(date);
    ASSERT_TRUE(d.g().RunUntil([&] {
      return d.lm().currentGameType == GameType::Daily && !d.lm().isSwitching;
    })) << ToString(date);
    const nlohmann::json tool = test::CliDaily(date);
    ASSERT_FALSE(tool.is_discarded()) << ToString(date);
    const nlohmann::json game = HoleJson(*d.lm().currentDaily);
    for (const char* field :
         {"ground", "bridges", "gaps", "start", "end", "parPath", "palletteUsed"})
      EXPECT_EQ(game[field], tool[field]) << ToString(date) << " " << field;
    EXPECT_EQ(d.lm().currentHole, d.lm().currentDaily) << "--daily opens on the daily";
  }
}

TEST(DailyDate, MidnightWhileTheDailyIsPlayedTakesThePlayerBackAndReplacesIt) {
  DailyGame d;
  // A daily whose start tile the portrait view shows, so the gestures begin on the shape.
  const CalendarDate today{2026, 12, 14}, tomorrow{2026, 12, 15};
  d.clock.now = LocalInstant(today, 23, 59, 30);
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.Switch(true));
  Panel_Daily_Intro::inst->OnClicked_Go();
  ASSERT_FALSE(d.PlaySolution(0, 2));
  ASSERT_EQ(d.save().dailyMoves.size(), 2u);
  const Hole* before = d.lm().currentDaily;
  const nlohmann::json oldGround = HoleJson(*before)["ground"];

  d.clock.now = LocalInstant(tomorrow, 0, 0, 5);
  ASSERT_TRUE(
      d.g().RunUntil([&] { return d.lm().currentDaily != before && !d.lm().dailyBuildInProcess; }));
  d.g().Frame();  // the old hole's removal takes effect at the end of a frame
  LM& lm = d.lm();
  EXPECT_EQ(lm.currentGameType, GameType::Campaign) << "the player is back in the campaign";
  EXPECT_EQ(lm.currentHole->hole, 8);
  EXPECT_EQ(DailiesInScene(d.g().scene()), 1);
  const nlohmann::json game = HoleJson(*lm.currentDaily), tool = test::CliDaily(tomorrow);
  EXPECT_EQ(game["ground"], tool["ground"]);
  EXPECT_EQ(LandNearTheDaily(d.g().scene()), lm.currentDaily->groundPieces.size())
      << "no land of the old daily";
  EXPECT_NE(LandNearTheDaily(d.g().scene()), 0u);
  EXPECT_NE(game["ground"], oldGround) << "another date, another hole";
  EXPECT_TRUE(d.save().dailyMoves.empty()) << "the new day's daily starts untouched";
  EXPECT_EQ(CalendarDateOf(d.save().lastDailyTime), tomorrow);

  // The new daily is played from its start.
  ASSERT_TRUE(d.Switch(true));
  EXPECT_TRUE(lm.moves.empty());
  EXPECT_TRUE(lm.showingPieces);
}

TEST(DailyDate, ASolvedDailyComesBackShrunkTheSameDayAndIsDroppedTheNext) {
  DailyGame d;
  const CalendarDate today{2026, 12, 17};
  d.clock.now = LocalInstant(today, 9);
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.Switch(true));
  Panel_Daily_Intro::inst->OnClicked_Go();
  ASSERT_TRUE(d.PlaySolution());
  d.g().Seconds(3);
  const std::vector<Vector2> shrunk = d.lm().currentDaily->shrinkPositions;
  ASSERT_FALSE(shrunk.empty());

  // Back later the same day: the solved daily stands with its shrunken land.
  d.clock.now = LocalInstant(today, 21);
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.g().RunUntil([&] { return d.lm().currentDaily && !d.lm().dailyBuildInProcess; }));
  Hole& daily = *d.lm().currentDaily;
  EXPECT_TRUE(d.save().dailyComplete);
  EXPECT_EQ(daily.shrinkPositions, shrunk);
  // Every tile under the solution, land or bridge, is back at its solved size.
  std::vector<Transform*> tiles = daily.bridgePieces;
  for (GroundPiece* g : daily.groundPieces) tiles.push_back(&g->transform());
  const Vector3 origin = daily.transform().position();
  for (Vector2 p : shrunk) {
    auto tile = std::find_if(tiles.begin(), tiles.end(), [&](Transform* t) {
      const Vector3 at = t->position() - origin;
      return std::abs(at.x - p.x) < 0.01f && std::abs(at.z - p.y) < 0.01f;
    });
    ASSERT_NE(tile, tiles.end()) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ((*tile)->localScale().x, 0.8f) << p.x << "," << p.y;
  }

  // The next day the saved daily is another date's: its play and its land are dropped.
  d.clock.now = LocalInstant(test::DaysAfter(today, 1), 9);
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.g().RunUntil([&] { return d.lm().currentDaily && !d.lm().dailyBuildInProcess; }));
  EXPECT_FALSE(d.save().dailyComplete);
  EXPECT_TRUE(d.save().dailyMoves.empty());
  EXPECT_FALSE(d.save().viewedDaily);
  EXPECT_TRUE(d.lm().currentDaily->shrinkPositions.empty());
  EXPECT_FALSE(d.lm().currentDaily->complete);
  d.g().Seconds(1);
  const std::optional<SaveData> saved = d.g().Saved();
  ASSERT_TRUE(saved);
  ASSERT_TRUE(saved->dailyHoleData);
  EXPECT_TRUE(saved->dailyHoleData->shrinkPositions.empty())
      << "the record now holds the new daily";
}

}  // namespace
}  // namespace brevant
