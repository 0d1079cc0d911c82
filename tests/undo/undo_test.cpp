// Undo through the level manager: taking back placements and rolls, the reset, the quick-undo tip
// and the undos that must be ignored.
#include <gtest/gtest.h>

#include "undo_board.h"

namespace brevant::test {
namespace {

using D = ShapeMoveDirection;

// Passes when some shown notification matches key, time and size together. The float compare is
// exact, which holds for the whole-number times the tests ask for.
bool HasNotification(const UndoBoard& b, const std::string& key, float time, int size) {
  for (const auto& n : b.notes->shown)
    if (n.key == key && n.time == time && n.fontSize == size) return true;
  return false;
}

TEST(Undo, TheOnlyPlacementLeavesTheHoleUntouched) {
  UndoBoard b;
  ASSERT_TRUE(b.DropOnFirstSpot(0));
  Shape* s = b.InPalette(0);
  ASSERT_EQ(b.SavedMoves().size(), 1u);
  // Reading the file waits for the writer first, so a save still in the queue can't make this
  // count stale.
  EXPECT_EQ(b.MovesInSaveFile().size(), 1u);

  b.lm->Undo();
  // Idle also means that the palette has stopped sliding, so the position checked below is where
  // it comes to rest.
  b.UntilIdle();
  EXPECT_EQ(b.lm->currentShape, nullptr);
  EXPECT_TRUE(b.hole->startPosition->gameObject().activeSelf());
  EXPECT_TRUE(b.lm->showingPieces);
  EXPECT_TRUE(b.lm->paletteRoot->localPosition() == (Vector3{0, kPaletteShownY, 0}));
  EXPECT_TRUE(b.SavedMoves().empty());
  EXPECT_TRUE(b.MovesInSaveFile().empty());
  EXPECT_TRUE(b.lm->moves.empty());
  EXPECT_EQ(b.lm->moveCount, 0);
  EXPECT_TRUE(b.lm->placedItemsPos.empty());
  EXPECT_TRUE(b.lm->levelShapesOnBoard.empty());
  // Back in its slot at half size, offered again.
  EXPECT_FALSE(s->inPlay);
  EXPECT_EQ(s->transform().parent(), b.slots[0]->_slotTransform);
  EXPECT_TRUE(s->transform().localScale() == (Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(s->gameObject().layer, Layers::NameToLayer(PALLETTE_SHAPES_LAYER));
  EXPECT_EQ(b.gm.saveData.undoesUsedOnCurrentHole, 1);
  EXPECT_TRUE(b.gm.saveData.usedUndo);
  // The undo button's pop-up: flash label and sound.
  ASSERT_EQ(b.labels->deployed.size(), 1u);
  EXPECT_EQ(b.labels->deployed[0].text, "-1");
  EXPECT_EQ(b.sm->CountPlayed(SFXType::UNFOLD_UNDO), 1);
  // The same drop can be made again.
  EXPECT_TRUE(b.DropOnFirstSpot(0));
  EXPECT_EQ(b.lm->moveCount, 1);
}

// The record holds one placement while the board has no current shape. The undo must still end
// with its busy flag down, because a flag left up would block the undo made after the shape is put
// back.
TEST(Undo, AnUndoWithOneMoveButNoCurrentShapeDoesNotLeaveUndoStuck) {
  UndoBoard b;
  ASSERT_TRUE(b.DropOnFirstSpot(0));
  b.lm->currentShape = nullptr;  // a record the board no longer matches
  b.lm->Undo();
  b.UntilIdle();
  EXPECT_FALSE(b.lm->undoing);
  // Later undos are still heard.
  b.lm->currentShape = b.InPalette(0);
  b.lm->Undo();
  b.UntilIdle();
  EXPECT_TRUE(b.lm->moves.empty());
}

TEST(Undo, TheSecondShapesPlacementMakesTheFirstCurrentWithItsDestinationLit) {
  UndoBoard b;
  ASSERT_TRUE(b.DropOnFirstSpot(0));
  b.Rolls(kCubeStaircase);
  Shape* first = b.InPalette(0);
  ASSERT_FALSE(first->HasValidMove());
  ASSERT_TRUE(b.DropOnFirstSpot(1));
  ASSERT_EQ(b.lm->currentShape, b.InPalette(1));
  ASSERT_EQ(b.SavedMoves().size(), 7u);
  std::vector<std::string> before =
      std::vector<std::string>(b.SavedMoves().begin(), b.SavedMoves().end() - 1);

  b.lm->Undo();
  b.UntilIdle();
  EXPECT_EQ(b.lm->currentShape, first);
  ASSERT_FALSE(first->lastRenderers.empty());
  for (const Renderer* r : first->lastRenderers)
    EXPECT_EQ(r->sharedMaterial, b.lm->possibleDestinationMaterial);
  EXPECT_TRUE(b.lm->showingPieces);
  EXPECT_FALSE(b.InPalette(1)->inPlay);
  EXPECT_EQ(b.lm->levelShapesOnBoard, (std::vector<Shape*>{first}));
  EXPECT_EQ(b.SavedMoves(), before);
  EXPECT_EQ(b.MovesInSaveFile(), before);
  EXPECT_EQ(b.lm->moveCount, 6);
  // The second shape's drop cell is the first shape's last tile, which stays laid.
  ASSERT_EQ(first->lastDetatched.size(), 1u);
  EXPECT_TRUE(first->lastDetatched[0]->gameObject().activeSelf());
  EXPECT_EQ(first->lastDetatched[0]->parent(), nullptr);
}

// The roll ends on (0, 1) with obstacles on three sides and the laid start tile (0, 0) behind, so
// no direction is left. Undoing it has to reverse the finish as well as the roll: faces, palette
// and current shape.
TEST(Undo, TheRollThatFinishedAShapeBringsBackItsVanishedFacesAndClosesThePalette) {
  UndoBoard b;
  // Boxed in after one roll forward: the four sides still on the cube vanish when it is finished.
  b.ObstacleAt(0, 2);
  b.ObstacleAt(1, 1);
  b.ObstacleAt(-1, 1);
  ASSERT_TRUE(b.DropOnFirstSpot(0));
  ASSERT_TRUE(b.Roll(D::Forward));
  Shape* s = b.InPalette(0);
  // Roll only waits for the cube to stand still; this also waits for the palette that opens once
  // the shape is finished.
  b.UntilIdle();
  ASSERT_FALSE(s->HasValidMove());
  ASSERT_TRUE(b.lm->showingPieces);
  // Copied before the undo, so the check doesn't depend on what the shape's own list holds
  // afterwards. The assertion that it isn't empty keeps the loops from passing with nothing to
  // look at.
  std::vector<GameObject*> vanished = s->cachedLastMoveRemoved;
  ASSERT_FALSE(vanished.empty());
  for (GameObject* o : vanished) ASSERT_FALSE(o->activeSelf());

  b.lm->Undo();
  b.UntilIdle();
  for (GameObject* o : vanished) EXPECT_TRUE(o->activeSelf()) << o->name;
  EXPECT_FALSE(b.lm->showingPieces);
  EXPECT_TRUE(b.lm->paletteRoot->localPosition() == (Vector3{0, kPaletteHiddenY, 0}));
  EXPECT_EQ(b.lm->currentShape, s);
  EXPECT_TRUE(s->transform().position() == (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(s->currentUp, FaceType::Top);
  EXPECT_TRUE(s->lastRenderers.empty());
  EXPECT_EQ(b.LaidCells(), (std::vector<Vector3>{{0, 0, 0}}));
  EXPECT_EQ(b.SavedMoves().size(), 1u);
  // Standing where it was, it may roll the other ways again.
  EXPECT_EQ(s->GetDirectionState(D::Right).currentState, DirectionStateType::Valid);
  // Right of the start is (1, 0), which is free; the obstacle stands at (1, 1).
  EXPECT_TRUE(b.Roll(D::Right));
}

// What the undo button reports for one press, and the kind of hole it is pressed on. The rows show
// that a long enough hold or a deep press is sufficient without the other.
struct LongPressCase {
  const char* name;
  float held;
  bool deepPress;
  GameType kind;
};

TEST(Undo, ALongPressResetsTheHoleWithoutCountingUndos) {
  for (const LongPressCase& c : {LongPressCase{"held 0.7 s", 0.7f, false, GameType::Campaign},
                                 LongPressCase{"deep press", 0, true, GameType::Campaign},
                                 LongPressCase{"daily, held", 0.61f, false, GameType::Daily}}) {
    SCOPED_TRACE(c.name);
    UndoBoard b;
    b.hole->holeType = c.kind;
    b.lm->currentGameType = c.kind;
    b.gm.saveData.undoesUsedOnCurrentHole = 3;
    b.gm.saveData.dailyUndoesUsed = 2;
    ASSERT_TRUE(b.DropOnFirstSpot(0));
    b.Rolls(kCubeStaircase);
    ASSERT_TRUE(b.DropOnFirstSpot(1));
    b.Rolls({D::Forward, D::Right});
    auto& saved =
        c.kind == GameType::Daily ? b.gm.saveData.dailyMoves : b.gm.saveData.campaignMoves;
    ASSERT_EQ(saved.size(), 9u);

    b.lm->undoPressTimer = c.held;
    b.lm->deepPress = c.deepPress;
    b.lm->Undo();
    EXPECT_TRUE(b.lm->clearingPuzzle);
    EXPECT_TRUE(b.input->blockInput());
    EXPECT_FALSE(b.lm->showingPieces);
    EXPECT_TRUE(HasNotification(b, "RESET_PUZZLE", 2, 30));
    b.UntilIdle();

    EXPECT_FALSE(b.lm->clearingPuzzle);
    EXPECT_FALSE(b.input->blockInput());
    EXPECT_EQ(b.gm.saveData.undoesUsedOnCurrentHole, 3);
    EXPECT_EQ(b.gm.saveData.dailyUndoesUsed, 2);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(b.lm->moves.empty());
    EXPECT_TRUE(b.lm->placedItemsPos.empty());
    EXPECT_EQ(b.lm->currentShape, nullptr);
    EXPECT_EQ(b.lm->numberUnfoldsThisLevel, 0);
    EXPECT_FALSE(b.InPalette(0)->inPlay || b.InPalette(1)->inPlay);
    EXPECT_TRUE(b.hole->startPosition->gameObject().activeSelf());
    EXPECT_TRUE(b.lm->showingPieces);
    EXPECT_FALSE(b.lm->bottomButtonsHidden);
    EXPECT_EQ(b.sm->CountPlayed(SFXType::SKIP), 1);
    // The reset's undos are silent: no flash label.
    EXPECT_TRUE(b.labels->deployed.empty());
  }
}

// The two gaps lie on either side of the limit for a quick undo. Both boards start with six moves:
// at 0.5 s four are taken back and two stay, at 0.9 s all five undos count and one stays.
TEST(Undo, TheFifthQuickUndoShowsTheLongPressTipInstead) {
  struct Case {
    const char* name;
    float gap;
    bool tip;
  };
  for (const Case& c : {Case{"0.5 s apart", 0.5f, true}, Case{"0.9 s apart", 0.9f, false}}) {
    SCOPED_TRACE(c.name);
    UndoBoard b;
    ASSERT_TRUE(b.DropOnFirstSpot(0));
    b.Rolls(kCubeStaircase);
    for (int i = 0; i < 5; ++i) {
      b.lm->Undo();
      b.driver.AdvanceSeconds(c.gap);
    }
    b.UntilIdle();
    if (c.tip) {
      EXPECT_TRUE(HasNotification(b, "MANY_UNDO_LONG", 4, 24));
      EXPECT_EQ(b.lm->moveCount, 2);  // four undos made, the fifth became the tip
      EXPECT_EQ(b.gm.saveData.shownLongPress, 5);
    } else {
      EXPECT_TRUE(b.notes->shown.empty());
      EXPECT_EQ(b.lm->moveCount, 1);
      EXPECT_EQ(b.gm.saveData.shownLongPress, 4);
    }
  }
}

// Calls the counter directly, with no frames between calls, so every call counts as quick.
TEST(Undo, TheTipNeedsTheResetHintAndComesAgainOneUndoLater) {
  UndoBoard b;
  b.gm.saveData.showResetHint = false;
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(b.lm->CountUndoQuick());
  b.gm.saveData.showResetHint = true;
  // Starts the run from zero, whatever the eight calls with the hint off left in the counter.
  b.lm->undoQuickCount = 0;
  std::vector<bool> said;
  for (int i = 0; i < 11; ++i) said.push_back(b.lm->CountUndoQuick());
  // Fifth of the first run, then the sixth of the next.
  std::vector<bool> expected(11, false);
  // Indexes 4 and 10 are the fifth and eleventh calls, six apart. The chained assignment copies
  // the bit through the vector's proxy, so both become true.
  expected[4] = expected[10] = true;
  EXPECT_EQ(said, expected);
}

TEST(Undo, IsIgnoredWhileARollAnUndoOrAResetRuns) {
  struct Case {
    const char* name;
    void (*begin)(UndoBoard&);
  };
  const Case cases[] = {
      {"a timed roll",
       [](UndoBoard& b) { ASSERT_TRUE(b.lm->currentShape->Unfold(D::Right, 0.33f)); }},
      {"a roll under the finger",
       [](UndoBoard& b) { ASSERT_TRUE(b.lm->currentShape->RealTimeRotate(D::Right, 0.3f, true)); }},
      {"another undo", [](UndoBoard& b) { b.lm->Undo(); }},
      {"a reset", [](UndoBoard& b) { b.lm->StartRoutine(b.lm->UndoAllShapesInPlay()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UndoBoard b;
    ASSERT_TRUE(b.DropOnFirstSpot(0));
    b.Rolls({D::Forward, D::Forward});
    c.begin(b);
    const int moves = b.lm->moveCount;
    const int undoes = b.gm.saveData.undoesUsedOnCurrentHole;
    const size_t flashes = b.labels->deployed.size();
    b.lm->Undo();
    EXPECT_EQ(b.lm->moveCount, moves);
    EXPECT_EQ(b.gm.saveData.undoesUsedOnCurrentHole, undoes);
    EXPECT_EQ(b.labels->deployed.size(), flashes);
  }
}

// An undo on an untouched board is still a press of the button: it sets usedUndo and plays one
// sound, but the count of undoes used stays at zero.
TEST(Undo, WithNoMoveOnlyPlaysTheSoftSoundAndMarksUndoUsed) {
  UndoBoard b;
  b.lm->Undo();
  b.UntilIdle();
  EXPECT_TRUE(b.gm.saveData.usedUndo);
  EXPECT_EQ(b.gm.saveData.undoesUsedOnCurrentHole, 0);
  EXPECT_EQ(b.sm->playedUnfolds.size(), 1u);
  EXPECT_FALSE(b.hud->undoOffered);  // refreshed: nothing to take back
  EXPECT_FALSE(b.lm->undoing);
}

}  // namespace
}  // namespace brevant::test
