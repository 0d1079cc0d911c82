// The attention pulse.
#include "ui/widgets/ui_bounce.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"

namespace brevant {

void UIBounce::OnEnable() {
  ResetLook();
  bounceCount = 3;
}

void UIBounce::Update() {
  double now = scene().time().time;
  if (now <= nextBounce) return;
  nextBounce = now + kPeriodSeconds;
  ResetLook();
  Pulse();
}

void UIBounce::ResetLook() {
  if (isUI) {
    if (shareBounceRect) {
      Tween::Cancel(shareBounceRect->gameObject());
      shareBounceRect->transform().SetLocalScale({1, 1, 1});
    }
    if (shareBounceImage) {
      Tween::CancelGraphic(*shareBounceImage);
      shareBounceImage->color = Color::White().WithAlpha(0.6f);
    }
    return;
  }
  if (shareBounceTransform) {
    Tween::Cancel(shareBounceTransform->gameObject());
    shareBounceTransform->SetLocalScale({1, 1, 1});
  }
  if (shareBounceRenderer && shareBounceRenderer->material()) {
    Tween::Cancel(*shareBounceRenderer->material());
    shareBounceRenderer->material()->SetColor(ColourProperty(), colorOn);
  }
}

void UIBounce::Pulse() {
  if (isUI) {
    if (shareBounceRect)
      Tween::Scale(shareBounceRect->gameObject(), {1.5f, 1.5f, 1.5f}, 1).SetEase(Ease::OutQuad);
    if (shareBounceImage) Tween::GraphicColor(*shareBounceImage, Color::White().WithAlpha(0), 1);
    if (playSound && (!canvasReuiredForSound || canvasReuiredForSound->alpha > 0.5f))
      PlaySound(SFXType::ARROW_PULSE);
    return;
  }
  if (shareBounceTransform)
    Tween::Scale(shareBounceTransform->gameObject(), {1.25f, 1.25f, 1.25f}, 1)
        .SetEase(Ease::OutQuad);
  if (shareBounceRenderer && shareBounceRenderer->material())
    Tween::MaterialColor(*shareBounceRenderer->material(), ColourProperty(), colorOff, 1);
  bool playing = Board::inst && Board::inst->state == GameState::Playing;
  if (alwaysBounce || (bounceCount > 0 && playing)) {
    PlaySound(SFXType::PULSE);
    bounceCount = std::clamp(bounceCount - 1, 0, 3);
  }
}

void UIBounce::RemapReferences(const CloneMap& map) {
  map.Remap(shareBounceRect);
  map.Remap(shareBounceImage);
  map.Remap(canvasReuiredForSound);
  map.Remap(shareBounceTransform);
  map.Remap(shareBounceRenderer);
}

}  // namespace brevant
