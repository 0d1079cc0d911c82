// A UI scene for the container, key and input module tests: an event system with the game's
// input module, a canvas, the sound recorder, stepped headless with scripted input.
#pragma once

#include <string>

#include "platform/headless/headless_driver.h"
#include "platform/input/input_state.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/sm.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_container_fade.h"
#include "ui/widgets/ui_key.h"

namespace brevant::test {

struct UiTestScene {
  Scene scene;
  HeadlessDriver driver{scene};
  ScriptedInput input;
  EventSystem* events = nullptr;
  HalvorInputModule* module = nullptr;
  SM* sm = nullptr;
  GameObject* canvasObject = nullptr;

  UiTestScene() {
    GameInput() = InputState{};
    Camera::SetScreenSize(540, 960);
    GameObject* es = scene.CreateObject("EventSystem");
    events = es->AddComponent<EventSystem>();
    module = es->AddComponent<HalvorInputModule>();
    sm = scene.CreateObject("SM")->AddComponent<SM>();
    canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>();
    driver.SetInput(&input);
    driver.Advance(1);
  }
  ~UiTestScene() { GameInput() = InputState{}; }

  // A key: a box in canvas units with an image to hit, inside `parent`.
  UIKey* Key(const std::string& name, Rect r, GameObject* parent, UIContainer* container) {
    GameObject* o = scene.CreateObject(name, &parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    o->AddComponent<Image>();
    UIKey* k = o->AddComponent<UIKey>();
    k->container = container;
    return k;
  }
  // A plain container on its own object, with a full-screen root holding its keys.
  template <class C = UIContainer>
  C* Panel(const std::string& name) {
    GameObject* o = scene.CreateObject(name, &canvasObject->transform());
    o->AddComponent<RectTransform>()->Stretch();
    C* c = o->AddComponent<C>();
    GameObject* root = scene.CreateObject(name + "Root", &o->transform());
    root->AddComponent<RectTransform>()->Stretch();
    root->SetActive(false);
    c->root = root;
    return c;
  }
  void Play() {
    while (!input.done()) driver.Advance(1);
  }
  void Seconds(double s) { driver.AdvanceSeconds(s); }
  void Tap(KeyCode k) {
    input.TapKey(k).NextFrame();
    Play();
  }
  void Click(Vector2 at) {
    input.Press(at).NextFrame().Release(at).NextFrame();
    Play();
  }
};

}  // namespace brevant::test
