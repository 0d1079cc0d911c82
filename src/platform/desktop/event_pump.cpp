// SDL events to input events: the mouse's left button and the first finger are the one pointer.
#include "platform/desktop/event_pump.h"

#include <optional>

#include <SDL.h>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/quit_signals.h"

namespace brevant {
namespace {

std::optional<KeyCode> MapKey(SDL_Keycode k, Uint16 modifiers) {
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_KP_0:
      return KeyCode::Alpha0;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_QUESTION:
      return KeyCode::Question;
    case SDLK_SLASH:
      if (modifiers & KMOD_SHIFT) return KeyCode::Question;
      return std::nullopt;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return KeyCode::Shift;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back key
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    default:
      return std::nullopt;
  }
}

// Window points (origin top left) to drawable pixels (origin bottom left).
Vector2 MouseToPixels(const DesktopWindow& window, int x, int y) {
  PixelSize points = window.WindowSize(), pixels = window.DrawableSize();
  if (!points.hasArea() || !pixels.hasArea()) return {static_cast<float>(x), static_cast<float>(y)};
  float sx = static_cast<float>(pixels.width) / static_cast<float>(points.width);
  float sy = static_cast<float>(pixels.height) / static_cast<float>(points.height);
  return {static_cast<float>(x) * sx,
          static_cast<float>(pixels.height) - static_cast<float>(y) * sy};
}

// Finger positions are fractions of the window (origin top left).
Vector2 FingerToPixels(const DesktopWindow& window, float x, float y) {
  PixelSize pixels = window.DrawableSize();
  return {x * static_cast<float>(pixels.width), (1 - y) * static_cast<float>(pixels.height)};
}

}  // namespace

PumpResult EventPump::Pump(const DesktopWindow& window, InputState& input) {
  PumpResult result;
  result.quit = QuitSignalled();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (pads_.Handle(e, input)) continue;
    switch (e.type) {
      case SDL_QUIT:
        result.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          result.resized = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          result.focusChanged = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) result.exposed = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11 ||
            ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
             (e.key.keysym.mod & KMOD_ALT) != 0)) {
          result.toggleFullscreen = true;
          break;
        }
        if (e.key.keysym.sym == SDLK_F12) {
          result.screenshot = true;
          break;
        }
        if (auto k = MapKey(e.key.keysym.sym, e.key.keysym.mod)) {
          pressedAs_[e.key.keysym.scancode] = *k;
          input.Apply(InputEvent::KeyDown(*k));
        }
        break;
      case SDL_KEYUP:
        if (auto it = pressedAs_.find(e.key.keysym.scancode); it != pressedAs_.end()) {
          input.Apply(InputEvent::KeyUp(it->second));
          pressedAs_.erase(it);
        }
        break;
      case SDL_MOUSEWHEEL: {
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Apply(InputEvent::Scroll(
            {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip}));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input.Apply(InputEvent::PointerDown(MouseToPixels(window, e.button.x, e.button.y)));
        else input.Apply(InputEvent::PointerUp(MouseToPixels(window, e.button.x, e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || fingerId_ >= 0) break;
        input.Apply(InputEvent::PointerMove(MouseToPixels(window, e.motion.x, e.motion.y)));
        break;
      case SDL_FINGERDOWN: {
        ++fingersDown_;
        input.Apply(InputEvent::Touches(fingersDown_));
        if (fingerId_ >= 0) break;  // later fingers only count
        fingerId_ = static_cast<long long>(e.tfinger.fingerId);
        input.Apply(InputEvent::PointerDown(FingerToPixels(window, e.tfinger.x, e.tfinger.y),
                                            e.tfinger.pressure, true));
        break;
      }
      case SDL_FINGERMOTION:
        if (static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
        input.Apply(InputEvent::PointerMove(FingerToPixels(window, e.tfinger.x, e.tfinger.y),
                                            e.tfinger.pressure, true));
        break;
      case SDL_FINGERUP:
        fingersDown_ = fingersDown_ > 0 ? fingersDown_ - 1 : 0;
        input.Apply(InputEvent::Touches(fingersDown_));
        if (static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
        fingerId_ = -1;
        input.Apply(InputEvent::PointerUp(FingerToPixels(window, e.tfinger.x, e.tfinger.y), true));
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace brevant
