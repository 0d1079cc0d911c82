// Replaying saved moves onto a rebuilt hole: the same board, a stop at a roll the board refuses,
// saved lists that no game can have made, and the replay's speed curve.
#include <gtest/gtest.h>

#include "undo_board.h"

namespace brevant::test {
namespace {

using D = ShapeMoveDirection;

struct Played {
  std::vector<std::string> saved;
  std::vector<Vector3> laid;
};

// The cube's staircase, then the second cube dropped on its last tile and rolled twice.
Played PlayTwoShapes() {
  UndoBoard b;
  Played p;
  if (!b.DropOnFirstSpot(0)) return p;
  b.Rolls(kCubeStaircase);
  if (!b.DropOnFirstSpot(1)) return p;
  b.Rolls({D::Forward, D::Left});
  b.UntilIdle();
  p.saved = b.SavedMoves();
  p.laid = b.LaidCells();
  return p;
}

void Replay(UndoBoard& b, const std::vector<std::string>& saved) {
  b.SavedMoves() = saved;
  b.lm->ReplaySavedMoves();
  EXPECT_TRUE(b.lm->rebuildingLevel);
  b.UntilIdle();
}

std::string Move(int shape, D d, FaceType f, Vector3 pivot = {0, 0.5f, 0}) {
  MoveHistory m;
  m._shapeIndex = shape;
  m._direction(d);
  m._detatchedFace(f);
  m._pivot = pivot;
  return m.Serialise();
}

TEST(Replay, ARecordedHistoryRebuildsTheSameBoardAndSaveList) {
  Played played = PlayTwoShapes();
  ASSERT_EQ(played.saved.size(), 9u);
  ASSERT_EQ(played.laid.size(), 8u);

  UndoBoard b;
  Replay(b, played.saved);
  EXPECT_EQ(b.LaidCells(), played.laid);
  EXPECT_EQ(b.SavedMoves(), played.saved);
  // The replay records every move afresh, exactly as the moves were first made.
  EXPECT_EQ(b.RecordedMoves(), played.saved);
  EXPECT_EQ(b.lm->moveCount, 9);
  EXPECT_EQ(b.lm->currentShape, b.InPalette(1));
  EXPECT_FALSE(b.hole->startPosition->gameObject().activeSelf());
  EXPECT_FALSE(b.lm->bottomButtonsHidden);
  // Replayed moves are not saved again: nothing has been written on this board.
  EXPECT_FALSE(std::filesystem::exists(b.folder / kSaveFileName));
  // And play goes on from there: undo takes back the last replayed roll.
  b.lm->Undo();
  b.UntilIdle();
  EXPECT_EQ(b.lm->moveCount, 8);
  EXPECT_EQ(b.SavedMoves(), std::vector<std::string>(played.saved.begin(), played.saved.end() - 1));
}

TEST(Replay, AFinishedShapeEndsTheReplayWithItsTilesLitAndThePaletteOpen) {
  Played played = PlayTwoShapes();
  std::vector<std::string> firstShape(played.saved.begin(), played.saved.begin() + 6);
  UndoBoard b;
  Replay(b, firstShape);
  Shape* s = b.InPalette(0);
  EXPECT_EQ(b.lm->currentShape, s);
  EXPECT_TRUE(b.lm->showingPieces);
  ASSERT_EQ(s->lastRenderers.size(), 1u);
  EXPECT_EQ(s->lastRenderers[0]->sharedMaterial, b.lm->possibleDestinationMaterial);
}

TEST(Replay, AShapeThatCanStillRollEndsTheReplayWithThePaletteClosedEvenIfItWasOpen) {
  Played played = PlayTwoShapes();
  // Placement and two rolls of the first cube: it still has rolls left.
  std::vector<std::string> halfway(played.saved.begin(), played.saved.begin() + 3);
  UndoBoard b;
  // Left open by the hole played before, as when play switches between campaign and daily.
  b.lm->ShowPalette(true);
  b.UntilIdle();
  ASSERT_TRUE(b.lm->showingPieces);
  Replay(b, halfway);
  ASSERT_EQ(b.lm->currentShape, b.InPalette(0));
  EXPECT_TRUE(b.lm->currentShape->HasValidMove());
  EXPECT_FALSE(b.lm->showingPieces);
  // So the next roll is the player's to swipe, and it goes on from where the replay stopped.
  EXPECT_TRUE(b.Roll(D::Forward));
  EXPECT_EQ(b.lm->moveCount, 4);
}

TEST(Replay, UndoPressedWhileTheReplayRunsIsIgnored) {
  Played played = PlayTwoShapes();
  UndoBoard b;
  b.gm.saveData.showResetHint = false;  // every press is a plain undo, none is the long-press tip
  b.SavedMoves() = played.saved;
  b.lm->ReplaySavedMoves();
  // The button pressed on every frame of the replay, also in the frames between two rolls.
  int presses = 0;
  b.driver.RunUntil(
      [&] {
        if (!b.lm->rebuildingLevel) return true;
        b.lm->Undo();
        ++presses;
        return false;
      },
      6000);
  b.UntilIdle();
  ASSERT_GT(presses, 0);
  EXPECT_EQ(b.lm->moveCount, 9);
  EXPECT_EQ(b.LaidCells(), played.laid);
  EXPECT_EQ(b.SavedMoves(), played.saved);
  EXPECT_EQ(b.gm.saveData.undoesUsedOnCurrentHole, 0);
}

TEST(Replay, ARollTheRebuiltHoleRefusesStopsTheReplayAndCutsTheSaveList) {
  Played played = PlayTwoShapes();
  UndoBoard b;
  // The hole differs: an obstacle where the staircase's third roll would land.
  b.ObstacleAt(1, 2);
  Replay(b, played.saved);
  // Placement and two rolls were replayed; the third roll and everything after it are gone.
  const std::vector<std::string> kept(played.saved.begin(), played.saved.begin() + 3);
  EXPECT_EQ(b.SavedMoves(), kept);
  EXPECT_EQ(b.MovesInSaveFile(), kept);
  EXPECT_EQ(b.RecordedMoves(), kept);
  EXPECT_EQ(b.LaidCells(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
  EXPECT_FALSE(b.InPalette(1)->inPlay);
  EXPECT_TRUE(Log::Contains("is refused; the replay stops after 3 moves", LogLevel::Error));
  EXPECT_FALSE(b.lm->rebuildingLevel);
  // Undo now pops the entries that match the board.
  b.lm->Undo();
  b.UntilIdle();
  EXPECT_EQ(b.SavedMoves(), std::vector<std::string>(kept.begin(), kept.end() - 1));
  EXPECT_EQ(b.LaidCells(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}}));
}

TEST(Replay, ASavedListNoGameCanHaveMadeIsRefusedAndTheHoleStartsUntouched) {
  const std::string place0 = Move(0, D::None, FaceType::Bottom);
  const std::string place1 = Move(1, D::None, FaceType::Bottom);
  const std::string roll0 = Move(0, D::Forward, FaceType::Forward, {0, 0, 0.5f});
  struct Case {
    const char* name;
    std::vector<std::string> saved;
    const char* logged;
  };
  const Case cases[] = {
      {"a shape index past the palette",
       {place0, roll0, Move(2, D::None, FaceType::Bottom)},
       "names shape 2"},
      {"a negative shape index", {Move(-1, D::None, FaceType::Bottom)}, "names shape -1"},
      {"a roll before its shape is placed",
       {Move(1, D::Forward, FaceType::Forward), place1},
       "before it is placed"},
      {"a roll of a shape placed earlier", {place0, place1, roll0}, "before it is placed"},
      {"a shape placed twice", {place0, roll0, place0}, "a second time"},
      {"a direction that does not exist",
       {place0, Move(0, static_cast<D>(9), FaceType::Forward)},
       "no direction 9"},
      {"text that is not a move", {place0, "{\"_shapeIndex\":"}, "is not a move"},
      {"a placement far off the hole",
       {Move(0, D::None, FaceType::Bottom, {3e38f, 0.5f, 0})},
       "where no drop puts"},
      {"a placement between tiles",
       {Move(0, D::None, FaceType::Bottom, {0.3f, 0.5f, 0})},
       "where no drop puts"},
      {"a placement in the air",
       {Move(0, D::None, FaceType::Bottom, {0, 3e38f, 0})},
       "where no drop puts"},
      {"a placement under the ground",
       {Move(0, D::None, FaceType::Bottom, {0, -1, 0})},
       "where no drop puts"},
      {"the second shape placed between tiles",
       {place0, roll0, Move(1, D::None, FaceType::Bottom, {0, 0.5f, 1.25f})},
       "where no drop puts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    UndoBoard b;
    Replay(b, c.saved);
    EXPECT_TRUE(Log::Contains(c.logged, LogLevel::Error));
    EXPECT_TRUE(Log::Contains("the saved moves are refused", LogLevel::Error));
    EXPECT_TRUE(b.lm->moves.empty());
    EXPECT_TRUE(b.lm->placedItemsPos.empty());
    EXPECT_EQ(b.lm->currentShape, nullptr);
    EXPECT_FALSE(b.InPalette(0)->inPlay || b.InPalette(1)->inPlay);
    EXPECT_TRUE(b.hole->startPosition->gameObject().activeSelf());
    EXPECT_TRUE(b.lm->showingPieces);
    EXPECT_TRUE(b.SavedMoves().empty());
    EXPECT_TRUE(b.MovesInSaveFile().empty());
    // The untouched hole plays as a fresh one.
    EXPECT_TRUE(b.DropOnFirstSpot(0));
    EXPECT_EQ(b.SavedMoves().size(), 1u);
  }
}

TEST(Replay, TheDailyHoleReplaysItsOwnList) {
  Played played = PlayTwoShapes();
  UndoBoard b;
  b.hole->holeType = GameType::Daily;
  b.gm.saveData.dailyMoves = played.saved;
  b.gm.saveData.campaignMoves = {"not a move"};
  b.lm->ReplaySavedMoves();
  b.UntilIdle();
  EXPECT_EQ(b.LaidCells(), played.laid);
  EXPECT_EQ(b.gm.saveData.campaignMoves, std::vector<std::string>{"not a move"});
}

TEST(Replay, RollTimeFollowsTheCurveWithinItsBounds) {
  UndoBoard b;
  EXPECT_FLOAT_EQ(b.lm->GetLoadUnfoldSpeed(0), 0.33f);
  EXPECT_FLOAT_EQ(b.lm->GetLoadUnfoldSpeed(20), 0.1f);
  EXPECT_FLOAT_EQ(b.lm->GetLoadUnfoldSpeed(200), 0.1f);
  float mid = b.lm->GetLoadUnfoldSpeed(10);
  EXPECT_GT(mid, 0.1f);
  EXPECT_LT(mid, 0.33f);
  b.lm->loadUnfoldSpeedGraph = AnimationCurve::Flat({{0, 2}, {5, -1}});
  EXPECT_FLOAT_EQ(b.lm->GetLoadUnfoldSpeed(0), 0.33f);
  EXPECT_FLOAT_EQ(b.lm->GetLoadUnfoldSpeed(5), 0.1f);
}

}  // namespace
}  // namespace brevant::test
