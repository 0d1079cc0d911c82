// The floating label: placement and fade.
#include "presentation/text_mesh_update.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace brevant {

// Keeps a text label level with its target and steps its alpha towards a goal. Showing a score
// places the label, sets text and colour and activates its object; Update then repeats the
// placement and moves the alpha until it lands on the goal, which ends the fade.
void TextMeshUpdate::RemapReferences(const CloneMap& map) {
  map.Remap(uiText);
  map.Remap(_transform);
  map.Remap(target);
}

void TextMeshUpdate::Place() {
  if (!_transform || !target) return;
  // The height is absolute: labels float at one level whatever the target stands on.
  Vector3 t = target->position();
  _transform->SetPosition({t.x + offset.x, offset.y, t.z + offset.z});
}

void TextMeshUpdate::Update() {
  Place();
  if (!fading_ || !uiText) return;
  float step = scene().time().deltaTime;
  float& a = uiText->color.a;
  bool up = a < fadeTo_;
  a += up ? step : -step;
  // The direction was picked before the step, so overshooting counts as arrival and is snapped:
  // from 0.95 towards 1, a step of 0.1 gives 1.05, stored as 1.
  if (up ? a >= fadeTo_ : a <= fadeTo_) {
    a = fadeTo_;
    fading_ = false;
  }
}

void TextMeshUpdate::ShowScore(const std::string& score, int /*fontSize*/, float alpha,
                               bool flash) {
  Place();
  if (uiText) {
    uiText->text = score;
    uiText->color = Color::White().WithAlpha(flash ? 1.0f : 0.0f);
  }
  gameObject().SetActive(true);
  fadeTo_ = alpha;
  fading_ = uiText && uiText->color.a != alpha;
}

void TextMeshUpdate::ShowScoreColor(const std::string& score, int /*fontSize*/, Color c) {
  Place();
  if (uiText) {
    uiText->text = score;
    uiText->color = c;
  }
  gameObject().SetActive(true);
  fading_ = false;
}

void TextMeshUpdate::Clear() {
  if (uiText) uiText->text.clear();
  fading_ = false;
  gameObject().SetActive(false);
}

}  // namespace brevant
