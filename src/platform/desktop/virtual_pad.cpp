// The virtual game controller: SDL's standard layout (15 buttons, 6 axes), so SDL maps it as a
// game controller of its own accord.
#include "platform/desktop/virtual_pad.h"

#include <SDL.h>

namespace brevant {

std::unique_ptr<VirtualPad> VirtualPad::Plug(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  auto pad = std::make_unique<VirtualPad>(PlugKey{});
  pad->deviceIndex_ = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  if (pad->deviceIndex_ < 0 || !(pad->joystick_ = SDL_JoystickOpen(pad->deviceIndex_))) {
    error = SDL_GetError();
    return nullptr;
  }
  return pad;
}

VirtualPad::~VirtualPad() {
  if (joystick_) SDL_JoystickClose(joystick_);
  if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::Apply(const PadEvent& e) {
  const auto stick = [&](int axis, int sign) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(e.down ? sign * 32767 : 0));
  };
  switch (e.control) {
    case PadControl::StickUp:
      return stick(SDL_CONTROLLER_AXIS_LEFTY, -1);
    case PadControl::StickDown:
      return stick(SDL_CONTROLLER_AXIS_LEFTY, 1);
    case PadControl::StickLeft:
      return stick(SDL_CONTROLLER_AXIS_LEFTX, -1);
    case PadControl::StickRight:
      return stick(SDL_CONTROLLER_AXIS_LEFTX, 1);
    default:
      // The other controls are SDL's buttons, in SDL's order.
      SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(e.control), e.down ? 1 : 0);
  }
}

}  // namespace brevant
