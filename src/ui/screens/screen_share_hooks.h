// How a screen with a share button (the hole-complete screen, the daily overlay) reaches the share
// flow of the recorded clip. The recording side sets the calls; while they are unset the screen
// offers no share.
#pragma once

#include <functional>

namespace brevant {

struct ScreenShareHooks {
  // Opens the share prompt over the screen; the clip is saved first when it has not been yet,
  // with its progress shown in the prompt.
  std::function<void()> openPrompt;
  // Closes the prompt again.
  std::function<void()> closePrompt;
  // Whether the prompt this screen opened is still open (it also closes on its own: the back key,
  // a click beside it, a share sent).
  std::function<bool()> promptOpen;

  bool available() const { return static_cast<bool>(openPrompt); }
  bool PromptOpen() const { return promptOpen && promptOpen(); }
};

}  // namespace brevant
