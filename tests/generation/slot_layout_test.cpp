// Palette slot layout by the number of shapes in the palette.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"

namespace brevant {
namespace {

TEST(SlotLayout, PositionsByCount) {
  Vector3 a{-3, 0, 0}, b{3, 0, 0};  // D = (6, 0, 0), midpoint 0
  struct Case {
    int slot, pieces;
    float x;
  };
  for (Case c : {Case{0, 2, 0}, Case{1, 2, -0.33f * 6}, Case{0, 3, 0}, Case{2, 3, 0.33f * 6},
                 Case{3, 5, -0.66f * 6}, Case{4, 5, 0.66f * 6}, Case{0, 4, -0.15f * 6},
                 Case{1, 4, (-0.15f - 0.28f) * 6}, Case{3, 4, (-0.15f - 0.56f) * 6}})
    EXPECT_NEAR(Slot::LayoutPosition(c.slot, c.pieces, a, b).x, c.x, 1e-5)
        << c.slot << "/" << c.pieces;
}

TEST(SlotLayout, ASlotMovesOnceWhenTheCountChangesWhileShown) {
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  GameObject* strip = scene.CreateObject("Strip");
  Transform* start = &scene.CreateObject("Start", &strip->transform())->transform();
  Transform* end = &scene.CreateObject("End", &strip->transform())->transform();
  start->SetLocalPosition({-3, 0, 0});
  end->SetLocalPosition({3, 0, 0});
  GameObject* so = scene.CreateObject("Slot", &strip->transform());
  Slot* slot = so->AddComponent<Slot>();
  slot->slotID = 1;
  // The layout moves this child and not the slot object, so the checks below read the holder's
  // local position.
  slot->_slotTransform = &scene.CreateObject("Holder", &so->transform())->transform();
  slot->_start = start;
  slot->_end = end;
  std::vector<Shape*> shapes;
  for (int i = 0; i < 4; ++i) shapes.push_back(scene.CreateObject("S")->AddComponent<Shape>());
  lm->levelShapesInPlay = {shapes[0], shapes[1], shapes[2]};
  scene.Step(1.0f / 60);
  // -1 is the value from before any layout; the three shapes in play are not taken up until
  // showingPieces is set.
  EXPECT_EQ(slot->oldPiecesInPlay, -1) << "no layout while the palette is hidden";
  lm->showingPieces = true;
  scene.Step(1.0f / 60);
  EXPECT_NEAR(slot->_slotTransform->localPosition().x, -0.33f * 6, 1e-5);
  lm->levelShapesInPlay.push_back(shapes[3]);
  scene.Step(1.0f / 60);
  EXPECT_EQ(slot->oldPiecesInPlay, 4);
  // The fourth shape moves slot 1 from -1.98 to -2.58, and the holder is there after a single
  // frame.
  EXPECT_NEAR(slot->_slotTransform->localPosition().x, (-0.15f - 0.28f) * 6, 1e-5);
}

// The invitation wiggle (the slot doubled, bouncing back) is the first campaign hole's: a fresh
// save is still on hole 1 when its first daily is played, and the daily's palette stays still.
TEST(SlotLayout, OnlyTheFirstCampaignHoleWigglesItsPaletteNotADailyFromAFreshSave) {
  for (const GameType type : {GameType::Campaign, GameType::Daily}) {
    SCOPED_TRACE(type == GameType::Campaign ? "campaign hole 1" : "daily");
    Scene scene;
    LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
    SaveData save;
    save.hole = 1;
    lm->saveData = &save;
    Hole* hole = scene.CreateObject("Hole")->AddComponent<Hole>();
    hole->holeType = type;
    hole->hole = 1;
    lm->currentHole = hole;
    GameObject* so = scene.CreateObject("Slot");
    Slot* slot = so->AddComponent<Slot>();
    slot->_slotTransform = &scene.CreateObject("Holder", &so->transform())->transform();
    Shape* s = scene.CreateObject("Shape")->AddComponent<Shape>();
    slot->Populate(0, s);
    lm->levelShapesInPlay = {s};
    lm->showingPieces = true;
    // The first wiggle comes two seconds in: three seconds, and the largest size the slot took.
    float largest = 0;
    bool wiggled = false;
    for (int frame = 0; frame < 180; ++frame) {
      scene.Step(1.0f / 60);
      wiggled = wiggled || slot->wiggling;
      largest = std::max(largest, slot->_slotTransform->localScale().x);
    }
    EXPECT_EQ(wiggled, type == GameType::Campaign);
    EXPECT_NEAR(largest, type == GameType::Campaign ? 2.0f : 1.0f, 0.05f);
  }
}

TEST(SlotLayout, PopulateNamesTheSlotAndPutsTheShapeAtHalfSize) {
  Scene scene;
  GameObject* so = scene.CreateObject("Slot");
  Slot* slot = so->AddComponent<Slot>();
  slot->_slotTransform = &scene.CreateObject("Holder", &so->transform())->transform();
  Shape* s = scene.CreateObject("Shape")->AddComponent<Shape>();
  // Set first so that the check below shows Populate clearing it.
  s->inPlay = true;
  slot->Populate(2, s);
  EXPECT_EQ(so->name, "Slot_2");
  EXPECT_EQ(s->_slot, slot);
  EXPECT_FALSE(s->inPlay);
  // Parented to the holder, the shape follows when a change of count moves the slot.
  EXPECT_EQ(s->transform().parent(), slot->_slotTransform);
  EXPECT_EQ(s->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace brevant
