// How the hole-complete screen reaches the share flow of the recorded clip. The recording side
// sets the calls; while they are unset the screen offers no share button.
#pragma once

#include <functional>

namespace brevant {

struct NextHoleShareHooks {
  // Opens the share prompt over the screen; the clip is saved first when it has not been yet,
  // with its progress shown in the prompt.
  std::function<void()> openPrompt;
  // Closes the prompt again.
  std::function<void()> closePrompt;

  bool available() const { return static_cast<bool>(openPrompt); }
};

}  // namespace brevant
