// The no-shapes-left notice: its opening, its two ways on and its build.
#include "ui/panels/panel_no_shapes_left.h"

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"

namespace brevant {

void Panel_NoShapesLeft::Awake() { inst = this; }

void Panel_NoShapesLeft::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_NoShapesLeft::Open() {
  if (infoOpen) return;
  infoOpen = true;
  PlaySound(SFXType::UI_SETTINGS_OPEN);
  FocusOnThis();
}

void Panel_NoShapesLeft::Close() {
  if (!infoOpen) return;
  infoOpen = false;
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  widgets::GoBackFrom(*this);
}

void Panel_NoShapesLeft::OnClicked_Undo() {
  Close();
  if (onUndo) onUndo();
}

void Panel_NoShapesLeft::OnClicked_Reset() {
  Close();
  if (onReset) onReset();
}

void Panel_NoShapesLeft::CancelInput() {
  onCancel.Invoke();
  Close();
}

void Panel_NoShapesLeft::RemapReferences(const CloneMap& map) {
  UIContainer_Fade::RemapReferences(map);
  map.Remap(undoKey);
  map.Remap(resetKey);
}

Panel_NoShapesLeft* BuildNoShapesLeft(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "NoShapesLeft", true);
  auto* panel = frame.holder->AddComponent<Panel_NoShapesLeft>();
  Attach(*panel, frame);
  const Vector2 size{480, 360};
  GameObject* card = MakeCard(frame, "NoShapesCard", {0, 40}, size, theme);
  GameObject* title = Box(*card, "NoShapesTitle", {0.5f, 1}, {0, -22}, {440, 56});
  Localized(*title, TextIn(*title, 34, TextAnchor::MiddleCenter), "NO_SHAPES_TITLE");
  GameObject* info = Box(*card, "NoShapesInfo", {0.5f, 1}, {0, -88}, {430, 110});
  Localized(*info, TextIn(*info, 22, TextAnchor::MiddleCenter, Color::White().WithAlpha(0.92f)),
            "NO_SHAPES_INFO");
  // Undo is the gentler way on, so it is the default; the reset sits beside it.
  KeyButton undo = MakeKeyButton(*card, *panel, "NoShapesUndoButton", {0.5f, 0}, {-112, 40},
                                 {200, 80}, theme.colUIBack_NextHole.WithAlpha(0.97f), "UNDO", 26);
  undo.key->onSubmit.Add([panel] { panel->OnClicked_Undo(); });
  KeyButton reset =
      MakeKeyButton(*card, *panel, "NoShapesResetButton", {0.5f, 0}, {112, 40}, {200, 80},
                    theme.colUIBack_Corners.WithAlpha(0.95f), "RESET_HOLE", 24);
  reset.key->onSubmit.Add([panel] { panel->OnClicked_Reset(); });
  undo.key->selectOnRight = reset.key;
  reset.key->selectOnLeft = undo.key;
  panel->undoKey = undo.key;
  panel->resetKey = reset.key;
  panel->defaultKey = undo.key;
  return panel;
}

}  // namespace brevant
