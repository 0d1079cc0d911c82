// The end of every roll: lay the landed side, record the move, check the win, and retire a shape
// that has no roll left.
#include <algorithm>

#include "flow/lm.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "presentation/color_palette.h"
#include "presentation/sm.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_tutorial.h"

namespace brevant {
namespace {

void EmitPuff(ParticleEmitter* emitter, Vector3 at) {
  if (!emitter) return;
  emitter->Emit(EmitParams{at, {0, 2, 0}, 0.5f, 2.0f, emitter->startColor});
}

void SetPuffColour(ParticleEmitter* emitter) {
  if (emitter) emitter->startColor = ColorPalette::Current().colPieceInner.WithAlpha(0.7f);
}

void Play(SFXType t) {
  if (SM::inst) SM::inst->PlaySFX(t);
}

}  // namespace

void Shape::CommitRoll(ShapeMoveDirection d, Vector3 r, RollKind kind) {
  LM* lm = LM::inst;
  pivotSet = false;
  TakeOffPivot();
  CleanTransform();
  currentUp = RecalculateUp();
  FaceType down = GetOpposite(currentUp);
  DetachFace(down, false);
  if (lm) {
    Vector3 pivotPos = lm->worldPivot ? lm->worldPivot->position() : pivot;
    lm->AddMove(this, d, down, pivotPos, r);
    lm->SetMoves();
  }
  if (SM::inst) SM::inst->PlayUfold(lm ? lm->numberUnfoldsThisLevel : 0);
  if (kind == RollKind::Timed && UIScore::inst) UIScore::inst->RefreshUndoCounter();
  if (CheckWin()) {
    PlayWinEffect();
    if (lm) lm->WinLevel();
    return;
  }
  CalculateValidMoves_Height(false, true);
  if (HasValidMove()) {
    cachedLastMoveRemoved.clear();
    return;
  }
  FinishShape(kind);
}

void Shape::FinishShape(RollKind kind) {
  LM* lm = LM::inst;
  const bool replaying = kind == RollKind::Timed && lm && lm->rebuildingLevel;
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
  ParticleEmitter* emitter = lm ? lm->unusedPiecesParticle : nullptr;
  if (!puffs.empty()) {
    SetPuffColour(emitter);
    Play(SFXType::EXTRA_PIECES);
    for (Vector3 p : puffs) EmitPuff(emitter, p);
  }
  Play(SFXType::PIECE_FINISHED);

  int left = lm ? lm->GetNumberOfShapesInPallette() : 0;
  if (kind == RollKind::RealTime) {
    if (!(lm && lm->UsedUndo()) && left == 0 && UIScore::inst)
      UIScore::inst->ToggleUndoTutorial(true);
    if (left > 0 && lm && lm->currentHole && lm->currentHole->hole == 2 && Panel_Tutorial::inst &&
        !lastDetatched.empty())
      Panel_Tutorial::inst->ShowTutoral_Hole2_End(true, lastDetatched.front());
  }
  if (left > 0 && lm && !replaying) lm->ShowPalette(true);
}

void Shape::PlayWinEffect() {
  ParticleEmitter* emitter = LM::inst ? LM::inst->unusedPiecesParticle : nullptr;
  SetPuffColour(emitter);
  for (Side& s : sides) {
    if (!s.attached) continue;
    s.ShowFaces(false);
    for (Transform* f : s.detachFaces) EmitPuff(emitter, f->position());
  }
}

}  // namespace brevant
