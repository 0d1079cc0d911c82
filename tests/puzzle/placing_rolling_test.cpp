// Placing and rolling: drops, real-time and timed rolls, the commit, finished shapes, the win.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace brevant::test {
namespace {

const Cubes kCube = {{0, 0, 0}};

TEST(Placing, DropLaysTheFootprintRecordsItAndJudgesDirectionsAtOnce) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  // The obstacle stands one cell ahead, which blocks Forward and leaves Right open for the two
  // rolls tried at the end.
  b.ObstacleAt(0, 1);
  Shape* s = b.Dropped(kCube, 0, 0);
  EXPECT_TRUE(s->inPlay);
  EXPECT_EQ(b.lm->currentShape, s);
  EXPECT_FALSE(b.hole->startPosition->gameObject().activeSelf());
  EXPECT_FALSE(s->paletteCollider->enabled());
  EXPECT_EQ(s->gameObject().layer, Layers::NameToLayer("Shapes"));
  // The layer change must reach the child objects too, not just the shape's root.
  EXPECT_EQ(s->transform().GetChild(0)->gameObject().layer, Layers::NameToLayer("Shapes"));
  // The drop itself is the first recorded move, with direction None and the Bottom face. In the
  // tests below a moveCount of 1 therefore means no roll yet, and 2 means one roll.
  EXPECT_EQ(b.lm->moveCount, 1);
  EXPECT_EQ(b.lm->moves[0]._direction(), ShapeMoveDirection::None);
  EXPECT_EQ(b.lm->moves[0]._detatchedFace(), FaceType::Bottom);
  EXPECT_EQ(b.lm->placedItemsPos, (std::vector<Vector3>{{0, 0, 0}}));
  // No frame has passed, yet the states are there: a timed roll started now is judged on them.
  ASSERT_EQ(s->directionStates.size(), 4u);
  // The refused roll comes first on purpose: it must leave the shape free, or the roll to the
  // right would be refused as well.
  EXPECT_FALSE(s->Unfold(ShapeMoveDirection::Forward, 0.25f));
  EXPECT_TRUE(s->Unfold(ShapeMoveDirection::Right, 0.25f));
  EXPECT_TRUE(s->isMoving);
}

TEST(Rolling, ReleaseCancelsAtFortyDegreesAndCompletesAboveIt) {
  for (float angle : {40.0f, 41.0f}) {
    Board b;
    b.Ground(-3, 3, -3, 3);
    Shape* s = b.Dropped(kCube, 0, 0);
    // Progress is given as a share of a quarter turn, so 40 degrees is 40 / 90, about 0.444.
    ASSERT_TRUE(s->RealTimeRotate(ShapeMoveDirection::Forward, angle / 90, true));
    EXPECT_TRUE(s->isRolling);
    EXPECT_EQ(b.lm->colorState, MoveColorState::FadeDown);
    s->LetgoRealtimeRotate(0);
    EXPECT_TRUE(s->isMoving);
    b.Seconds(1);
    EXPECT_FALSE(s->isMoving || s->isRolling || s->pivotSet);
    // Both outcomes must end the same way, with the flags cleared and the shape no longer parented
    // to anything; only the position and the record differ.
    EXPECT_EQ(s->transform().parent(), nullptr);
    if (angle == 40) {
      EXPECT_EQ(b.lm->moveCount, 1);
      EXPECT_EQ(s->currentUp, FaceType::Top);
      EXPECT_TRUE(s->transform().position() == (Vector3{0, 0.5f, 0}));
    } else {
      EXPECT_EQ(b.lm->moveCount, 2);
      EXPECT_EQ(b.lm->moves[1]._direction(), ShapeMoveDirection::Forward);
      EXPECT_EQ(b.lm->moves[1]._detatchedFace(), FaceType::Forward);
      // The cube tips over its front bottom edge, at z = 0.5 on the ground, by 90 degrees about x.
      // That carries its centre from z = 0 to z = 1 and lays the Forward face.
      EXPECT_TRUE(b.lm->moves[1]._pivot == (Vector3{0, 0, 0.5f}));
      EXPECT_TRUE(b.lm->moves[1]._rot == (Vector3{90, 0, 0}));
      EXPECT_TRUE(s->transform().position() == (Vector3{0, 0.5f, 1}));
      EXPECT_EQ(b.sm->playedUnfolds.size(), 1u);
    }
  }
}

TEST(Rolling, CompletionFromEightySevenDegreesCommitsInTheSameFrame) {
  for (float angle : {86.0f, 87.0f}) {
    Board b;
    b.Ground(-3, 3, -3, 3);
    Shape* s = b.Dropped(kCube, 0, 0);
    s->RealTimeRotate(ShapeMoveDirection::Right, angle / 90, true);
    s->LetgoRealtimeRotate(1);
    // No frame is stepped after the release, so a count of 2 shows that the roll was committed
    // inside the call; from 86 degrees it still needs frames to finish.
    EXPECT_EQ(b.lm->moveCount, angle >= 87 ? 2 : 1) << angle;
  }
}

TEST(Rolling, AnOutOfRangeReleaseLeavesTheShapeFree) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  Shape* s = b.Dropped(kCube, 0, 0);
  // This is 45 degrees, past the 40 where a release with 0 starts to complete the roll, so a shape
  // that is not moving afterwards shows that the value was refused.
  s->RealTimeRotate(ShapeMoveDirection::Forward, 0.5f, true);
  s->LetgoRealtimeRotate(3);
  EXPECT_FALSE(s->isMoving);
  s->LetgoRealtimeRotate(-1);
  EXPECT_FALSE(s->isMoving);
}

TEST(Rolling, ABlockedTimedRollFlashesOnceAndChangesNothingElse) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  b.ObstacleAt(0, 1);
  Shape* s = b.Dropped(kCube, 0, 0);
  Color outer = s->externalMaterial->color();
  Vector3 at = s->transform().position();
  EXPECT_FALSE(s->Unfold(ShapeMoveDirection::Forward, 0.2f));
  EXPECT_TRUE(s->isFlashing);
  EXPECT_EQ(s->externalMaterial->color(), ColorPalette::Current().colError);
  // These 16 frames bring the flash part of the way back, to a colour that is neither the error
  // colour nor the shape's own.
  b.Seconds(0.25f);
  Color midway = s->externalMaterial->color();
  EXPECT_FALSE(s->Unfold(ShapeMoveDirection::Forward, 0.2f));
  b.Frames(1);
  EXPECT_NE(s->externalMaterial->color(), ColorPalette::Current().colError);  // not restarted
  EXPECT_NE(midway, outer);
  // The second refusal sounds again although the running flash goes on, hence two sounds for one
  // flash.
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_ERROR), 2);
  b.Seconds(0.5f);
  EXPECT_FALSE(s->isFlashing);
  // The flash must return to the colour read before the first refusal, with no error tint left
  // over.
  EXPECT_EQ(s->externalMaterial->color(), outer);
  EXPECT_FALSE(s->isMoving);
  EXPECT_EQ(b.lm->moveCount, 1);
  EXPECT_TRUE(s->transform().position() == at);
}

TEST(Rolling, TimedRollLandsLikeTheInstantRoll) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  Shape* s = b.Dropped({{0, 0, 0}, {1, 0, 0}}, 0, 0);
  ASSERT_TRUE(s->Unfold(ShapeMoveDirection::Left, 0.2f));
  b.Seconds(0.4f);
  EXPECT_FALSE(s->isMoving || s->isRolling);
  EXPECT_EQ(Cells(s->lastDetatched), (std::vector<Vector3>{{-1, 0, 0}}));
  // The bar's centre starts at (0.5, 0.5, 0) and turns about the edge at x = -0.5, which takes it
  // to (-1, 1, 0).
  EXPECT_TRUE(s->transform().position() == (Vector3{-1, 1, 0}));  // standing on its end
  EXPECT_EQ(b.lm->moveCount, 2);
  EXPECT_TRUE(b.hud->undoOffered);  // the rolls are on the board: the undo button is offered
}

TEST(FinishedShape, RemainingFacesPuffAndThePaletteReopens) {
  Board b;
  b.Ground(0, 0, 0, 1);  // just the drop cell and the one ahead
  // The spare only stands in the scene and is never dropped, so it counts as a shape still waiting
  // in the palette.
  Shape* spare = b.Standing(*b.Template(kCube), 5, 5);
  b.lm->levelShapesInPlay.push_back(spare);  // still in the palette
  Shape* s = b.Dropped(kCube, 0, 0);
  s->RealTimeRotate(ShapeMoveDirection::Forward, 1, true);
  // A full turn released with 1 commits in the call itself, so everything below is checked without
  // stepping a frame.
  s->LetgoRealtimeRotate(1);
  EXPECT_FALSE(s->HasValidMove());
  EXPECT_EQ(b.puffs->emittedCount(), 4);  // Top, Back, Left and Right were still attached
  EXPECT_EQ(b.puffs->particles()[0].color, ColorPalette::Current().colPieceInner.WithAlpha(0.7f));
  EXPECT_TRUE(b.puffs->particles()[0].velocity == (Vector3{0, 2, 0}));
  // Eight objects are two for each of the four faces that were left. They are switched off but
  // kept in this list.
  EXPECT_EQ(s->cachedLastMoveRemoved.size(), 8u);
  for (GameObject* o : s->cachedLastMoveRemoved) EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(b.sm->CountPlayed(SFXType::EXTRA_PIECES), 1);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_FINISHED), 1);
  ASSERT_EQ(s->lastRenderers.size(), 1u);
  EXPECT_EQ(s->lastRenderers[0]->sharedMaterial, b.lm->possibleDestinationMaterial);
  EXPECT_TRUE(b.lm->showingPieces);
  EXPECT_FALSE(b.hud->undoTutorialShown);  // shapes are left in the palette
}

TEST(FinishedShape, AShapeWithNothingLeftFinishesWithoutPuffs) {
  Board b;
  b.Ground(-5, 5, -5, 5);
  b.hole->hole = 2;
  Shape* s = b.Dropped(kCube, 0, 0);
  for (ShapeMoveDirection d : {ShapeMoveDirection::Forward, ShapeMoveDirection::Forward,
                               ShapeMoveDirection::Right, ShapeMoveDirection::Forward}) {
    ASSERT_TRUE(s->Unfold(d, 0.1f)) << ToString(d);
    b.Seconds(0.2f);
  }
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_FINISHED), 0);
  s->RealTimeRotate(ShapeMoveDirection::Forward, 1, true);
  s->LetgoRealtimeRotate(1);
  EXPECT_EQ(b.puffs->emittedCount(), 0);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::EXTRA_PIECES), 0);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_FINISHED), 1);
  // The palette is empty and undo was never used: the HUD's undo prompt shows.
  EXPECT_TRUE(b.hud->undoTutorialShown);
  // Nothing is left to drop, so no prompt points at where the next shape would go.
  for (const Panel_Tutorial::Request& r : b.tutorial->requests) EXPECT_NE(r.prompt, "Hole2_End");
  EXPECT_EQ(b.lm->moveCount, 6);
}

TEST(Win, ARollOntoTheEndTileWinsEvenWithRollsLeft) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  b.hole->endPosition->SetPosition({0, 0, 1});
  Shape* s = b.Dropped(kCube, 0, 0);
  EXPECT_EQ(b.lm->winLevelCalls, 0);
  ASSERT_TRUE(s->Unfold(ShapeMoveDirection::Forward, 0.1f));
  b.Seconds(0.2f);
  // Asking again still answers true but must not count a second win, as the next line shows.
  EXPECT_TRUE(s->CheckWin());
  EXPECT_EQ(b.lm->winLevelCalls, 1);
  // The drop and the roll used two faces, so four are left to puff. The win does this too, but
  // without the sound of a finished shape.
  EXPECT_EQ(b.puffs->emittedCount(), 4);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_FINISHED), 0);
}

TEST(Win, ADropOntoTheEndTileWins) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  b.hole->endPosition->SetPosition({1.4f, 0, 0.3f});  // same cell as (1, 0)
  // The bar covers (0, 0) and (1, 0), so the win comes from its second cell, not from the one it
  // was dropped on.
  Shape* s = b.Dropped({{0, 0, 0}, {1, 0, 0}}, 0, 0);
  EXPECT_TRUE(s->CheckWin());
  EXPECT_EQ(b.lm->winLevelCalls, 1);
  EXPECT_EQ(b.lm->colorState, MoveColorState::FadeDown);
  // CheckWin judges the faces laid last: with that list empty there is no win, although the shape
  // has not moved.
  s->lastDetatched.clear();
  EXPECT_FALSE(s->CheckWin());
}

TEST(SetMoves, LevelIsMovesLessTwoPerExtraShapeWithinZeroToTwelve) {
  const struct {
    int shapes, moves, level;
  } cases[] = {
      {1, 1, 0}, {1, 5, 4},  {2, 15, 11}, {2, 20, 12}, {3, 8, 1},
      {3, 5, 0}, {4, 14, 4}, {5, 30, 7},  {0, 30, 7},
  };
  for (const auto& c : cases) {
    Board b;
    b.lm->numberUnfoldsThisLevel = 7;
    for (int i = 0; i < c.shapes; ++i) b.lm->levelShapesOnBoard.push_back(nullptr);
    b.lm->moveCount = c.moves;
    b.lm->SetMoves();
    EXPECT_EQ(b.lm->numberUnfoldsThisLevel, c.level)
        << c.shapes << " shapes, " << c.moves << " moves";
  }
}

}  // namespace
}  // namespace brevant::test
