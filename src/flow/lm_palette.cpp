// The level manager's palette: a hole's shape kinds made into live shapes from the templates, and
// the hint badges over the palette slots.
#include <algorithm>
#include <string>

#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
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

}  // namespace brevant
