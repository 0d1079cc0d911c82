// The live palette: built from shape kinds into slots, cleared with what it laid, hint badges, and
// its slide in and out.
#include <gtest/gtest.h>

#include "ui/hud/ui_hint_number.h"
#include "undo_board.h"

namespace brevant::test {
namespace {

TEST(Palette, EachKindGetsALiveCopyInItsSlotAndAMissingKindLeavesItsSlotEmpty) {
  Log::Clear();
  UndoBoard b({kDominoKind, static_cast<int>(ShapeType::T4), kCubeKind});
  ASSERT_EQ(b.lm->levelShapesInPlay.size(), 2u);
  EXPECT_TRUE(Log::Contains("Can't find T4 to pallette slot 1", LogLevel::Error));
  EXPECT_EQ(b.InPalette(0)->shapeType, ShapeType::Rect2);
  EXPECT_EQ(b.InPalette(1)->shapeType, ShapeType::Cube);
  EXPECT_EQ(b.slots[0]->_shape, b.InPalette(0));
  EXPECT_EQ(b.slots[1]->_shape, nullptr);
  EXPECT_EQ(b.slots[2]->_shape, b.InPalette(1));
  EXPECT_EQ(b.slots[2]->gameObject().name, "Slot_2");
  for (Shape* s : b.lm->levelShapesInPlay) {
    EXPECT_NE(s, b.lm->levelShapes[0]);
    EXPECT_FALSE(s->inPlay);
    EXPECT_TRUE(s->transform().localScale() == (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(s->_slot->_shape, s);
  }
  EXPECT_EQ(b.lm->GetNumberOfShapesInPallette(), 2);
}

TEST(Palette, ARebuildRemovesTheOldShapesAndEverythingTheyLaid) {
  UndoBoard b;
  ASSERT_TRUE(b.DropOnFirstSpot(0));
  b.Rolls({ShapeMoveDirection::Forward, ShapeMoveDirection::Right});
  std::vector<GameObject*> old;
  for (Shape* s : b.lm->levelShapesInPlay) old.push_back(&s->gameObject());
  std::vector<Transform*> laid = b.lm->currentShape->lastDetatched;
  ASSERT_FALSE(laid.empty());
  GameObject* laidFace = &laid[0]->gameObject();

  b.lm->SetPallette({kDominoKind});
  EXPECT_EQ(b.lm->currentShape, nullptr);
  EXPECT_TRUE(b.lm->placedItemsPos.empty());
  EXPECT_TRUE(b.lm->levelShapesOnBoard.empty());
  ASSERT_EQ(b.lm->levelShapesInPlay.size(), 1u);
  EXPECT_EQ(b.slots[1]->_shape, nullptr);  // the second cube's slot no longer offers it
  b.driver.Advance(1);
  auto alive = b.scene.Objects();
  for (GameObject* o : old) EXPECT_EQ(std::count(alive.begin(), alive.end(), o), 0);
  EXPECT_EQ(std::count(alive.begin(), alive.end(), laidFace), 0);
  // The hole starts again (the level flow empties the moves): the laid cells are free for the
  // new palette's shape.
  b.lm->moves.clear();
  b.lm->moveCount = 0;
  EXPECT_TRUE(b.DropOnFirstSpot(0));
}

TEST(Palette, HintBadgesShowTheGivenNumberOrTheHintStockAndHideTogether) {
  UndoBoard b;
  for (int i = 0; i < 2; ++i)
    b.lm->hintSlotNumbers.push_back(b.scene.CreateObject("Badge")->AddComponent<UIHintNumber>());
  b.gm.saveData.hintCount = 2;
  b.lm->SetSlotHints(0, 7);
  b.lm->SetSlotHints(1, -1);
  EXPECT_TRUE(b.lm->hintSlotNumbers[0]->shown && b.lm->hintSlotNumbers[1]->shown);
  EXPECT_EQ(b.lm->hintSlotNumbers[0]->number, 7);
  EXPECT_EQ(b.lm->hintSlotNumbers[1]->number, 2);
  b.lm->SetSlotHints(5, 1);  // no such badge: nothing changes
  b.lm->SetSlotHints(-1, -1);
  EXPECT_FALSE(b.lm->hintSlotNumbers[0]->shown || b.lm->hintSlotNumbers[1]->shown);
}

TEST(Palette, SlidesInAndOutAndEndsAnUndoWhenTheSlideEnds) {
  UndoBoard b;
  Transform& root = *b.lm->paletteRoot;
  EXPECT_TRUE(root.localPosition() == (Vector3{0, kPaletteStartY, 0}));
  b.lm->undoing = true;
  b.lm->ShowPalette(true);
  EXPECT_TRUE(b.lm->showingPieces);
  b.driver.AdvanceSeconds(0.5);
  EXPECT_TRUE(b.lm->undoing);
  b.driver.AdvanceSeconds(0.6);
  EXPECT_FALSE(b.lm->undoing);
  EXPECT_TRUE(root.localPosition() == (Vector3{0, kPaletteShownY, 0}));

  // Hiding twice: the second slide restarts from where the first left it and still ends below.
  b.lm->ShowPalette(false);
  b.driver.AdvanceSeconds(0.1);
  float between = root.localPosition().y;
  EXPECT_LT(between, kPaletteShownY);
  b.lm->ShowPalette(false);
  EXPECT_FLOAT_EQ(root.localPosition().y, between);
  b.driver.AdvanceSeconds(0.35);
  EXPECT_TRUE(root.localPosition() == (Vector3{0, kPaletteHiddenY, 0}));
  EXPECT_FALSE(b.lm->showingPieces);

  b.lm->ShowPalette(true);
  b.lm->ClosePaletteQuickly();
  EXPECT_FALSE(b.lm->showingPieces);
  b.driver.AdvanceSeconds(0.25);
  EXPECT_TRUE(root.localPosition() == (Vector3{0, kPaletteHiddenY, 0}));
}

}  // namespace
}  // namespace brevant::test
