// Hint tiles: hide at once, or drop into place while fading in.
#include "puzzle/hint_tile.h"

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/board.h"

namespace brevant {

// Shows or hides a hint marker by toggling its object; showing restarts it one unit up and
// transparent, then two half-second tweens bring it to its place and to 0.2 alpha.
void HintTile::RemapReferences(const CloneMap& map) {
  map.Remap(hintVisual);
  map.Remap(hintTransform);
}

bool HintTile::IsVisible() const {
  return hintTransform && hintTransform->gameObject().activeSelf();
}

void HintTile::Show(bool state) {
  if (!hintTransform) return;
  if (!state) {
    hintTransform->gameObject().SetActive(false);
    return;
  }
  const Color colour = Board::inst ? Board::inst->hintTileColour : Color{0.2f, 0.2f, 0.25f};
  hintColor = colour.WithAlpha(kHintTileAlpha);
  hintColorOff = colour.WithAlpha(0);
  hintTransform->SetLocalPosition({0, 1, 0});
  Material* m = hintVisual ? hintVisual->material() : nullptr;
  if (m) m->SetColor("_Color", hintColorOff);
  hintTransform->gameObject().SetActive(true);
  if (m) Tween::MaterialColor(*m, "_Color", hintColor, 0.5f).SetEase(Ease::OutQuad);
  Tween::MoveLocal(hintTransform->gameObject(), Vector3::Zero(), 0.5f).SetEase(Ease::OutQuad);
}

}  // namespace brevant
