// html5.h's mouse, wheel, touch and key callbacks, queued and handed over once a frame.
#include "platform/web/web_input.h"

#include <optional>
#include <string_view>

#include <emscripten/html5.h>

#include "platform/input/input_state.h"

namespace brevant::web {
namespace {

std::optional<KeyCode> MapKey(std::string_view key) {
  if (key.size() == 1) {
    char c = key[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    if (c == '?') return KeyCode::Question;
    if (c == ' ') return KeyCode::Space;
    return std::nullopt;
  }
  if (key == "F1") return KeyCode::F1;
  if (key == "Shift") return KeyCode::Shift;
  if (key == "Escape" || key == "GoBack" || key == "BrowserBack") return KeyCode::Escape;
  if (key == "Enter") return KeyCode::Return;
  if (key == "Tab") return KeyCode::Tab;
  if (key == "Backspace") return KeyCode::Backspace;
  if (key == "ArrowUp") return KeyCode::Up;
  if (key == "ArrowDown") return KeyCode::Down;
  if (key == "ArrowLeft") return KeyCode::Left;
  if (key == "ArrowRight") return KeyCode::Right;
  return std::nullopt;
}

Vector2 Css(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& in = *static_cast<WebInput*>(self);
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  // The page's coordinates are the canvas's: it fills the page from its top left corner.
  const Vector2 at = Css(e->clientX, e->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      in.mouseDown = true;
      in.Push(InputEvent::PointerDown(at), true);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (!in.mouseDown) return EM_FALSE;
      in.mouseDown = false;
      in.Push(InputEvent::PointerUp(at), true);
      return EM_TRUE;
    default:
      if (in.fingerId < 0) in.Push(InputEvent::PointerMove(at), true);
      return EM_FALSE;
  }
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
  // One wheel step is about 100 CSS pixels of scrolling (or 3 lines); y up as the game counts it.
  const double scale = e->deltaMode == DOM_DELTA_PIXEL  ? 1.0 / 100
                       : e->deltaMode == DOM_DELTA_LINE ? 1.0 / 3
                                                        : 1;
  static_cast<WebInput*>(self)->Push(InputEvent::Scroll({static_cast<float>(-e->deltaX * scale),
                                                         static_cast<float>(-e->deltaY * scale)}),
                                     false);
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& in = *static_cast<WebInput*>(self);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const Vector2 at = Css(t.clientX, t.clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      ++in.fingersDown;
      in.Push(InputEvent::Touches(in.fingersDown), false);
      if (in.fingerId >= 0) continue;  // later fingers only count
      in.fingerId = t.identifier;
      in.Push(InputEvent::PointerDown(at, 1, true), true);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      if (t.identifier == in.fingerId) in.Push(InputEvent::PointerMove(at, 1, true), true);
    } else {  // end or cancel
      in.fingersDown = in.fingersDown > 0 ? in.fingersDown - 1 : 0;
      in.Push(InputEvent::Touches(in.fingersDown), false);
      if (t.identifier != in.fingerId) continue;
      in.fingerId = -1;
      in.Push(InputEvent::PointerUp(at, true), true);
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events behind the game's back
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  auto& in = *static_cast<WebInput*>(self);
  const std::string code = e->code;
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    std::optional<KeyCode> key = MapKey(e->key);
    if (!key) return EM_FALSE;  // the browser's own keys stay the browser's
    if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    if (!e->repeat) {
      in.pressedAs[code] = *key;
      in.Push(InputEvent::KeyDown(*key), false);
    }
    return EM_TRUE;  // Tab, Space, the arrows and Backspace do not move the page
  }
  auto it = in.pressedAs.find(code);
  if (it == in.pressedAs.end()) return EM_FALSE;
  in.Push(InputEvent::KeyUp(it->second), false);
  in.pressedAs.erase(it);
  return EM_TRUE;
}

}  // namespace

WebInput::WebInput(const char* canvasSelector) : selector_(canvasSelector) {
  const char* canvas = selector_.c_str();
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
  // Moves and releases outside the canvas still belong to a drag that began on it.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(canvas, this, EM_TRUE, OnWheel);
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

WebInput::~WebInput() {
  const char* canvas = selector_.c_str();
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::Drain(InputState& input, const CanvasSize& size) {
  const auto ratio = static_cast<float>(size.pixelRatio);
  for (Raw& raw : pending_) {
    if (raw.cssPosition) {
      raw.event.position = {raw.event.position.x * ratio,
                            static_cast<float>(size.height) - raw.event.position.y * ratio};
    }
    input.Apply(raw.event);
  }
  pending_.clear();
}

}  // namespace brevant::web
