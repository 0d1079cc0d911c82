// Showing where the next shape goes: the start tile's ring and the dragged shape's footprint.
#include "presentation/drop_spot_look.h"

#include <cmath>

#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/palette_drop.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// The markers' rhythm: a quarter second each way between their faint and full alphas.
float PulseAlpha(double seconds) {
  const double phase = std::fmod(seconds, 0.5) / 0.25;  // 0..2
  const double up = phase <= 1 ? phase : 2 - phase;
  return kMarkerFaintAlpha + (kMarkerFullAlpha - kMarkerFaintAlpha) * static_cast<float>(up);
}

}  // namespace

void DropSpotLook::Update() {
  shown_ = Shown::Nothing;
  lit_.clear();
  ring_ = false;
  Board* board = Board::inst;
  const bool playing = board && board->state == GameState::Playing && !board->rebuildingLevel;
  Shape* dragged = playing ? board->draggingShape : nullptr;
  if (dragged && board->hasDropSpot) {
    shown_ = Shown::Footprint;
    lit_ = FootprintCells(*dragged, board->dropSpot);
  } else if (dragged && board->isDragging && board->dragOverGround) {
    shown_ = Shown::Shadow;
    lit_ = FootprintCells(*dragged, dragged->transform().position());
  }
  const Color drop = board ? board->possibleDestinationColor : Color::White();
  if (cellMaterial)
    cellMaterial->SetColor("_Color", shown_ == Shown::Footprint
                                         ? drop.WithAlpha(kMarkerFullAlpha)
                                         : Color::Black().WithAlpha(kShadowAlpha));
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    const bool on = i < lit_.size();
    if (on) cells[i]->SetPosition({lit_[i].x, kHeight, lit_[i].z});
    if (cells[i]->gameObject().activeSelf() != on) cells[i]->gameObject().SetActive(on);
  }
  // The first drop of a hole goes on the start tile: it calls until a shape is on it.
  const Hole* hole = playing ? board->currentHole : nullptr;
  ring_ = hole && hole->startPosition && board->moveCount == 0 && !board->currentShape &&
          shown_ != Shown::Footprint && (board->showingPieces || dragged);
  if (startRing) {
    if (ring_) {
      const Vector3 start = hole->startPosition->position();
      startRing->SetPosition({start.x, kHeight, start.z});
      if (ringMaterial) ringMaterial->SetColor("_Color", drop.WithAlpha(PulseAlpha(Time::time())));
    }
    if (startRing->gameObject().activeSelf() != ring_) startRing->gameObject().SetActive(ring_);
  }
}

}  // namespace brevant
