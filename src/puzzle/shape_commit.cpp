// The end of every roll: lay the landed side, record the move, check the win, and retire a shape
// that has no roll left.
#include <algorithm>

#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "presentation/color_palette.h"
#include "presentation/play_sound.h"
#include "presentation/sm.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

void EmitPuff(ParticleEmitter* emitter, Vector3 at) {
  if (!emitter) return;
  emitter->Emit(EmitParams{at, {0, 2, 0}, 0.5f, 2.0f, emitter->startColor});
}

void SetPuffColour(ParticleEmitter* emitter) {
  if (emitter) emitter->startColor = ColorPalette::Current().colPieceInner.WithAlpha(0.7f);
}

}  // namespace

void Shape::CommitRoll(ShapeMoveDirection d, Vector3 r, RollKind kind) {
  Board* board = Board::inst;
  pivotSet = false;
  TakeOffPivot();
  CleanTransform();
  currentUp = RecalculateUp();
  FaceType down = GetOpposite(currentUp);
  DetachFace(down, false);
  if (board) {
    Vector3 pivotPos = board->worldPivot ? board->worldPivot->position() : pivot;
    board->AddMove(this, d, down, pivotPos, r);
    board->SetMoves();
  }
  if (SM::inst) SM::inst->PlayUfold(board ? board->numberUnfoldsThisLevel : 0);
  if (kind == RollKind::Timed && board) Raise(board->events.undoCountChanged);
  const bool players = board && !board->rebuildingLevel;
  if (players) Raise(board->events.shapeRolled);
  if (CheckWin()) {
    PlayWinEffect();
    if (board) Raise(board->events.holeWon);
    return;
  }
  // On the end tile with a side that was laid before: no face lands there, so no win.
  if (players && board->currentHole && board->currentHole->endPosition &&
      StandsOn(board->currentHole->endPosition->position()))
    Raise(board->events.standingOnEnd, board->currentHole->endPosition);
  CalculateValidMoves_Height(false, true);
  if (HasValidMove()) {
    cachedLastMoveRemoved.clear();
    return;
  }
  FinishShape(kind);
}

void Shape::FinishShape(RollKind kind) {
  Board* board = Board::inst;
  const bool replaying = kind == RollKind::Timed && board && board->rebuildingLevel;
  lastRenderers.clear();
  for (Transform* f : lastDetatched)
    if (auto* r = f->gameObject().GetComponent<Renderer>()) lastRenderers.push_back(r);
  if (!replaying) SetDestinationRenderers(true);

  cachedLastMoveRemoved.clear();
  std::vector<Vector3> puffs;
  auto listed = [this](GameObject* o) {
    return std::find(cachedLastMoveRemoved.begin(), cachedLastMoveRemoved.end(), o) !=
           cachedLastMoveRemoved.end();
  };
  for (Side& s : sides) {
    if (!s.attached) continue;
    for (size_t i = 0; i < s.detachFaces.size(); ++i) {
      GameObject* face = &s.detachFaces[i]->gameObject();
      if (!IsPlaceholderName(face->name) && !listed(face)) {
        cachedLastMoveRemoved.push_back(face);
        puffs.push_back(face->transform().position());
      }
      if (i < s.reverseFaces.size()) {
        GameObject* twin = &s.reverseFaces[i]->gameObject();
        if (!IsPlaceholderName(twin->name) && !listed(twin)) cachedLastMoveRemoved.push_back(twin);
      }
    }
    s.ShowFaces(false);
  }
  ParticleEmitter* emitter = board ? board->unusedPiecesParticle : nullptr;
  if (!puffs.empty()) {
    SetPuffColour(emitter);
    PlaySound(SFXType::EXTRA_PIECES);
    for (Vector3 p : puffs) EmitPuff(emitter, p);
  }
  PlaySound(SFXType::PIECE_FINISHED);

  int left = board ? board->GetNumberOfShapesInPallette() : 0;
  if (!replaying && board && left == 0) Raise(board->events.noShapeLeft);
  if (kind == RollKind::RealTime && board) {
    if (!board->UsedUndo() && left == 0) Raise(board->events.undoTip, true);
    if (left > 0 && board->currentHole && board->currentHole->hole == 2 && !lastDetatched.empty())
      Raise(board->events.nextDropPrompt, lastDetatched.front());
  }
  if (left > 0 && board && !replaying) board->ShowPalette(true);
}

void Shape::PlayWinEffect() {
  ParticleEmitter* emitter = Board::inst ? Board::inst->unusedPiecesParticle : nullptr;
  SetPuffColour(emitter);
  for (Side& s : sides) {
    if (!s.attached) continue;
    s.ShowFaces(false);
    for (Transform* f : s.detachFaces) EmitPuff(emitter, f->position());
  }
}

}  // namespace brevant
