// A canvas with an event system and the plain pointer module, stepped headless with scripted
// input, and a component that records every UI event it is sent.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"
#include "platform/input/input_state.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/base_input_module.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant::test {

// Writes "<object>:<event>" for each event into a shared log.
class EventRecorder : public ComponentOf<EventRecorder>,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public ISelectHandler,
                      public IDeselectHandler {
 public:
  std::vector<std::string>* log = nullptr;
  int lastClickCount = 0;
  void Note(const char* what) {
    if (log) log->push_back(gameObject().name + ":" + what);
  }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData*) override { Note("up"); }
  void OnPointerClick(PointerEventData& e) override {
    lastClickCount = e.clickCount;
    Note("click");
  }
  void OnSelect(BaseEventData&) override { Note("select"); }
  void OnDeselect(BaseEventData&) override { Note("deselect"); }
};

struct UiScene {
  Scene scene;
  HeadlessDriver driver{scene};
  ScriptedInput input;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  std::vector<std::string> log;

  explicit UiScene(int width = 540, int height = 960) {
    GameInput() = InputState{};
    Camera::SetScreenSize(width, height);
    GameObject* es = scene.CreateObject("EventSystem");
    events = es->AddComponent<EventSystem>();
    es->AddComponent<PointerInputModule>();
    canvasObject = scene.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>();
    driver.SetInput(&input);
    driver.Advance(1);  // the event system takes its module on the first frame
  }
  ~UiScene() {
    GameInput() = InputState{};
    Camera::SetScreenSize(540, 960);
  }

  // A rectangle in canvas units (x, y of its bottom-left corner in the parent) with an image.
  GameObject* Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, &(parent ? parent : canvasObject)->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};  // from the parent's bottom-left corner
    rt->sizeDelta = {r.width, r.height};
    o->AddComponent<Image>();
    return o;
  }
  EventRecorder* Record(GameObject* o) {
    auto* r = o->AddComponent<EventRecorder>();
    r->log = &log;
    return r;
  }
  // Runs every scripted frame.
  void Play() {
    while (!input.done()) driver.Advance(1);
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace brevant::test
