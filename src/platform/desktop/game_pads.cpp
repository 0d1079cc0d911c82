// Game controllers to keys: A puts down or presses (Enter), B is the back key (Escape), X the hint
// (H), Y undo (Z: held, it resets the hole), the shoulders the palette's neighbouring shapes,
// Start the pause menu (the back key with nothing open), Back the key help (F1); the d-pad and
// the left stick are the arrows.
#include "platform/desktop/game_pads.h"

#include <optional>
#include <string>

#include <SDL.h>

#include "platform/log.h"

namespace brevant {
namespace {

// Past half way the stick points; back under a third it is let go (so it does not chatter).
constexpr int kStickPress = 16384, kStickRelease = 10000;

std::optional<KeyCode> KeyFor(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_B:
      return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_X:
      return KeyCode::H;
    case SDL_CONTROLLER_BUTTON_Y:
      return KeyCode::Z;
    case SDL_CONTROLLER_BUTTON_START:
      return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_BACK:
      return KeyCode::F1;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return KeyCode::PreviousShape;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return KeyCode::NextShape;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return KeyCode::Right;
    default:
      return std::nullopt;
  }
}

}  // namespace

GamePads::GamePads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) {
    Log::Warning(std::string("Desktop: no game controllers (") + SDL_GetError() + ")");
    return;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

GamePads::~GamePads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(id)) {
    SDL_GameControllerClose(pad);  // opened already (a device added while the list was read)
    return;
  }
  pads_[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("Desktop: game controller ") + (name ? name : "?") + " plugged in");
}

void GamePads::Press(KeyCode key, bool down, InputState& input) {
  input.Apply(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
  if (down) input.UseDevice(InputDevice::Pad);
}

void GamePads::Stick(int axis, int value, InputState& input) {
  int& way = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
  const KeyCode less = axis == SDL_CONTROLLER_AXIS_LEFTX ? KeyCode::Left : KeyCode::Up;
  const KeyCode more = axis == SDL_CONTROLLER_AXIS_LEFTX ? KeyCode::Right : KeyCode::Down;
  int now = way;
  if (value >= kStickPress) now = 1;
  else if (value <= -kStickPress) now = -1;
  else if (value > -kStickRelease && value < kStickRelease) now = 0;
  if (now == way) return;
  if (way != 0) Press(way < 0 ? less : more, false, input);
  if (now != 0) Press(now < 0 ? less : more, true, input);
  way = now;
}

bool GamePads::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        Log::Info("Desktop: a game controller was pulled out");
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = KeyFor(e.cbutton.button))
        Press(*key, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        Stick(e.caxis.axis, e.caxis.value, input);
      return true;
    default:
      return false;
  }
}

}  // namespace brevant
