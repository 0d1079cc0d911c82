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

// Switches a hole's start and end markers and reveals its hints. Hiding is immediate, while
// showing runs a routine that walks the used hints in step order and drops their tiles one after
// another. The tutorial path bypasses the steps and switches the flat list of hint tiles together.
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

Color Hole::MarkColourOn(Color tile) {
  // Relative luminance of the (gamma-encoded) tile, near enough to pick a side.
  const float luminance = 0.2126f * tile.r + 0.7152f * tile.g + 0.0722f * tile.b;
  const Color toward = luminance > 0.45f ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
  const float amount = luminance > 0.45f ? 0.55f : 0.7f;
  return {tile.r + (toward.r - tile.r) * amount, tile.g + (toward.g - tile.g) * amount,
          tile.b + (toward.b - tile.b) * amount, 1};
}

void Hole::SetStartEndColours() {
  // The end takes its own colour, so the goal and the way in tell apart at a glance; the marks
  // on them stand out by lightness.
  const Palette& theme = ColorPalette::Current();
  for (auto [marker, colour] :
       {std::pair{startPosition, theme.colStart}, std::pair{endPosition, theme.colEnd}}) {
    if (!marker) continue;
    Renderer* r = marker->gameObject().GetComponent<Renderer>();
    if (r && r->material()) r->material()->SetColor(colour);
    if (Transform* mark = marker->Find(kMarkName)) {
      Renderer* m = mark->gameObject().GetComponent<Renderer>();
      if (m && m->material()) m->material()->SetColor(MarkColourOn(colour));
    }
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
