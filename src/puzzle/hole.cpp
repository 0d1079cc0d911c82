// Hole markers and the hint reveal.
#include "puzzle/hole.h"

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hint_tile.h"
#include "puzzle/obstacle.h"

namespace brevant {

void Hole::RemapReferences(const CloneMap& map) {
  map.Remap(startPosition);
  map.Remap(endPosition);
  for (auto& [step, tiles] : shapeHints) map.RemapAll(tiles);
  map.RemapAll(hintPieces);
  map.RemapAll(groundPieces);
  map.RemapAll(bridgePieces);
  map.RemapAll(obstacles);
}

void Hole::ToggleStartEnd(bool state) {
  for (Transform* marker : {startPosition, endPosition})
    if (marker) marker->gameObject().SetActive(state);
}

void Hole::SetStartEndColours() {
  // The end takes its own colour, so the goal and the way in tell apart at a glance.
  const Palette& theme = ColorPalette::Current();
  for (auto [marker, colour] :
       {std::pair{startPosition, theme.colStart}, std::pair{endPosition, theme.colEnd}}) {
    if (!marker) continue;
    Renderer* r = marker->gameObject().GetComponent<Renderer>();
    if (r && r->material()) r->material()->SetColor(colour);
  }
}

void Hole::ToggleHintPieces(bool state) {
  if (state) {
    StartRoutine(RevealHints());
    return;
  }
  for (auto& [step, tiles] : shapeHints)
    for (HintTile* t : tiles)
      if (t) t->Show(false);
}

void Hole::ToggleHintPiecesTutorial(bool state) {
  for (HintTile* t : hintPieces)
    if (t) t->Show(state);
}

Routine Hole::RevealHints() {
  int used = Board::inst ? Board::inst->HintsUsedOnCurrentHole() : 0;
  for (int i = 0; i < used; ++i) {
    auto it = shapeHints.find(i);
    if (it == shapeHints.end()) continue;
    for (HintTile* t : it->second) {
      if (!t || t->IsVisible()) continue;
      t->Show(true);
      co_await Wait(0.05f);
    }
    if (Board::inst && static_cast<size_t>(i) < hintSlotOrder.size())
      Raise(Board::inst->events.slotHint, hintSlotOrder[static_cast<size_t>(i)], i + 1);
  }
}

}  // namespace brevant
