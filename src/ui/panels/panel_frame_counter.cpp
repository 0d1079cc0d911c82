// The frame readout.
#include "ui/panels/panel_frame_counter.h"

#include <string>

#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {

void Panel_FrameCounter::Update() {
  if (GameInput().GetKeyDown(KeyCode::F)) shown = !shown;
  if (_root && _root->activeSelf() != shown) _root->SetActive(shown);
  if (!shown) return;
  const FrameTime& clock = scene().time();
  if (clock.unscaledTime < nextUpdate) return;
  nextUpdate = clock.unscaledTime + static_cast<double>(updateFrequency);
  const float frame = clock.unscaledDeltaTime;
  if (frameText) frameText->text = std::to_string(static_cast<int>(frame * 1000)) + "ms";
  if (perSecond)
    perSecond->text = std::to_string(frame > 0 ? static_cast<int>(1 / frame) : 0) + "FPS";
}

void Panel_FrameCounter::RemapReferences(const CloneMap& map) {
  map.Remap(_root);
  map.Remap(frameText);
  map.Remap(perSecond);
}

Panel_FrameCounter* BuildFrameCounter(GameObject& canvas) {
  using namespace widgets;
  GameObject* holder = Fill(canvas, "FrameCounter");
  GameObject* root = Box(*holder, "FrameCounterRoot", {0, 1}, {8, -8}, {120, 52});
  root->AddComponent<Image>()->color = Color{0, 0, 0, 0.45f};
  root->GetComponent<Image>()->raycastTarget = false;
  GameObject* ms = Box(*root, "FrameMilliseconds", {0, 1}, {6, -2}, {110, 24});
  GameObject* fps = Box(*root, "FramesPerSecond", {0, 1}, {6, -26}, {110, 24});
  auto* counter = holder->AddComponent<Panel_FrameCounter>();
  counter->_root = root;
  counter->frameText = TextIn(*ms, 18, TextAnchor::MiddleLeft);
  counter->perSecond = TextIn(*fps, 18, TextAnchor::MiddleLeft);
  root->SetActive(false);
  return counter;
}

}  // namespace brevant
