// The live palette of the hole being played: building it from the hole's shape kinds, clearing
// it with everything it laid, its hint badges, and sliding it in and out of view.
#include <algorithm>
#include <string>

#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"
#include "ui/hud/ui_hint_number.h"

namespace brevant {

void LM::SetPallette(const std::vector<int>& pieces) {
  ClearPallette();
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto t = std::find_if(levelShapes.begin(), levelShapes.end(), [&](const Shape* s) {
      return s && static_cast<int>(s->shapeType) == pieces[i];
    });
    if (t == levelShapes.end()) {
      std::string name = pieces[i] >= 0 && pieces[i] < kShapeTypeCount
                             ? std::string(ToString(static_cast<ShapeType>(pieces[i])))
                             : std::to_string(pieces[i]);
      Log::Error("Can't find " + name + " to pallette slot " + std::to_string(i));
      continue;
    }
    GameObject* copy =
        scene().Instantiate((*t)->gameObject(), Vector3::Zero(), Quaternion::Identity());
    Shape* live = copy->GetComponent<Shape>();
    levelShapesInPlay.push_back(live);
    if (paletteRoot) live->transform().SetParent(paletteRoot, false);
    live->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    if (i < uiSlots.size() && uiSlots[i]) uiSlots[i]->Populate(static_cast<int>(i), live);
    else
      Log::Error("LM::SetPallette - no palette slot " + std::to_string(i) + " for " + copy->name);
  }
}

void LM::ClearPallette() {
  CleanupActiveShapes();
  placedItemsPos.clear();
  placedItemsRenderers.clear();
  placedItemsAllRenderers.clear();
  currentShape = nullptr;
  // A drag in progress held one of the shapes just destroyed: the gesture ends with them.
  draggingShape = nullptr;
  draggingShapeHolder = nullptr;
  hasDropSpot = false;
  isDragging = false;
  dragLocked = false;
  levelShapesInPlay.clear();
  levelShapesOnBoard.clear();
  SetSlotHints(-1, -1);
}

void LM::CleanupActiveShapes() {
  for (Shape* s : levelShapesInPlay) {
    if (!s) continue;
    // A slot must not keep offering a shape that is gone.
    for (Slot* slot : uiSlots)
      if (slot && slot->_shape == s) slot->_shape = nullptr;
    s->CleanupShape();
    // Out of the board at once, so a palette built in the same frame does not meet it.
    s->gameObject().SetActive(false);
    scene().Destroy(&s->gameObject());
  }
}

void LM::SetSlotHints(int number, int actual) {
  if (number < 0) {
    for (UIHintNumber* badge : hintSlotNumbers)
      if (badge) badge->Hide();
    return;
  }
  if (static_cast<size_t>(number) >= hintSlotNumbers.size() ||
      !hintSlotNumbers[static_cast<size_t>(number)]) {
    Log::Warning("LM::SetSlotHints - no hint badge for slot " + std::to_string(number));
    return;
  }
  int shown = actual == -1 ? (saveData ? saveData->hintCount : 0) : actual;
  hintSlotNumbers[static_cast<size_t>(number)]->Show(shown);
}

void LM::ShowPalette(bool show) {
  if (paletteIntroFlasher)
    paletteIntroFlasher->SetActive(show && currentHole &&
                                   currentHole->holeType == GameType::Campaign &&
                                   currentHole->hole == 1);
  showingPieces = show;
  if (!paletteRoot) {
    // Nothing to slide: the slide is over at once.
    if (paletteCamera) paletteCamera->SetEnabled(show);
    undoing = false;
    return;
  }
  GameObject& root = paletteRoot->gameObject();
  Tween::Cancel(root);
  if (show) {
    if (paletteCamera) paletteCamera->SetEnabled(true);
    Tween::MoveLocal(root, {0, kPaletteShownY, 0}, 1.0f).SetEase(Ease::OutQuad).OnComplete([this] {
      undoing = false;
    });
    return;
  }
  Tween::MoveLocal(root, {0, kPaletteHiddenY, 0}, 0.3f).SetEase(Ease::InQuad).OnComplete([this] {
    if (paletteCamera) paletteCamera->SetEnabled(false);
    undoing = false;
  });
}

void LM::ClosePaletteQuickly() {
  showingPieces = false;
  if (!paletteRoot) return;
  GameObject& root = paletteRoot->gameObject();
  Tween::Cancel(root);
  Tween::MoveLocal(root, {0, kPaletteHiddenY, 0}, 0.2f).SetEase(Ease::InQuad);
}

}  // namespace brevant
