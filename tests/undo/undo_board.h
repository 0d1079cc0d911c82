// A small hand-made hole for undo and replay tests: the puzzle board plus a live palette in slots,
// a real game manager saving into a temporary folder, and the HUD and notification stand-ins.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "persistence/test_support.h"
#include "platform/headless/headless_driver.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/board_fixture.h"
#include "puzzle/palette_drop.h"
#include "puzzle/slot.h"
#include "ui/panels/panel_notification.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant::test {

inline constexpr int kCubeKind = static_cast<int>(ShapeType::Cube);
inline constexpr int kDominoKind = static_cast<int>(ShapeType::Rect2);

struct UndoBoard : Board {
  TempFolder folder;
  GM gm{GmOptions{folder.path(), nullptr, {}}};
  HeadlessDriver driver{scene};
  Panel_Notification* notes = nullptr;
  Panel_ScorePickup* labels = nullptr;
  HalvorInputModule* input = nullptr;
  std::vector<Slot*> slots;

  // Ground over x, z in -6..6 around the start tile (0, 0), the end marker far away, and a
  // palette of the given shape kinds (cube and domino templates exist).
  explicit UndoBoard(const std::vector<int>& palette = {kCubeKind, kCubeKind}) {
    Ground(-6, 6, -6, 6);
    gm.saveData.hole = 5;
    lm->saveData = &gm.saveData;
    lm->gm = &gm;
    notes = scene.CreateObject("Panel_Notification")->AddComponent<Panel_Notification>();
    labels = scene.CreateObject("Panel_ScorePickup")->AddComponent<Panel_ScorePickup>();
    input = scene.CreateObject("HalvorInputModule")->AddComponent<HalvorInputModule>();
    lm->levelShapes = {Template({{0, 0, 0}}, ShapeType::Cube),
                       Template({{0, 0, 0}, {0, 0, 1}}, ShapeType::Rect2)};
    lm->paletteRoot = &scene.CreateObject("PaletteRoot")->transform();
    for (int i = 0; i < 3; ++i) {
      GameObject* o = scene.CreateObject("Slot", lm->paletteRoot);
      Slot* slot = o->AddComponent<Slot>();
      slot->_slotTransform = &scene.CreateObject("Holder", &o->transform())->transform();
      slots.push_back(slot);
      lm->uiSlots.push_back(slot);
    }
    lm->SetPallette(palette);
    lm->state = GameState::Playing;
    driver.Advance(1);
  }

  Shape* InPalette(int slot) const { return lm->levelShapesInPlay.at(static_cast<size_t>(slot)); }

  std::vector<Vector3> DropSpots() const { return OfferedDropSpots(*lm); }
  bool Drop(int slot, Vector3 spot) { return DropOnSpot(*lm, *InPalette(slot), spot); }
  bool DropOnFirstSpot(int slot) {
    std::vector<Vector3> spots = DropSpots();
    return !spots.empty() && Drop(slot, spots.front());
  }

  // A quick swipe of the current shape, then frames until it stands still.
  bool Roll(ShapeMoveDirection d) {
    Shape* s = lm->currentShape;
    if (!s || !s->Unfold(d, 0.33f)) return false;
    driver.RunUntil([s] { return !s->isMoving; }, 600);
    return true;
  }
  void Rolls(std::initializer_list<ShapeMoveDirection> ds) {
    for (ShapeMoveDirection d : ds) ASSERT_TRUE(Roll(d)) << ToString(d);
  }

  bool Idle() const {
    return !lm->undoing && !lm->clearingPuzzle && !lm->rebuildingLevel &&
           !(lm->currentShape && lm->currentShape->isMoving) &&
           !Tween::IsTweening(lm->paletteRoot->gameObject());
  }
  void UntilIdle() {
    driver.RunUntil([this] { return Idle(); }, 6000);
  }

  std::vector<std::string>& SavedMoves() { return gm.saveData.campaignMoves; }

  // The moves as the save file on disk holds them.
  // The moves in the save file once the writer has written every save made so far.
  std::vector<std::string> MovesInSaveFile() {
    gm.WaitForSaves();
    std::ifstream in(folder.path() / kSaveFileName, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SaveReadResult r = ReadSaveJson(UncompressString(bytes));
    return r.record ? r.record->campaignMoves : std::vector<std::string>{"<unreadable save file>"};
  }

  std::vector<Vector3> LaidCells() const {
    std::vector<Vector3> cells = lm->placedItemsPos;
    std::sort(cells.begin(), cells.end(),
              [](Vector3 a, Vector3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    return cells;
  }

  std::vector<std::string> RecordedMoves() const {
    std::vector<std::string> out;
    for (const auto& [k, m] : lm->moves) out.push_back(m.Serialise());
    return out;
  }
};

// The cube's staircase: placement and five rolls lay (0, 0), (0, 1), (1, 1), (1, 2), (2, 2) and
// (2, 3), one side each, and leave it with no side to roll onto.
inline constexpr std::initializer_list<ShapeMoveDirection> kCubeStaircase = {
    ShapeMoveDirection::Forward, ShapeMoveDirection::Right, ShapeMoveDirection::Forward,
    ShapeMoveDirection::Right, ShapeMoveDirection::Forward};

}  // namespace brevant::test
