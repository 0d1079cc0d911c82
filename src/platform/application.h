// The running application as the game sees it: frame-rate and quality settings, running in the
// background, and the request to quit. The desktop loop reads them; headless runs ignore them.
#pragma once

namespace brevant {

class Application {
 public:
  // Frames a second the loop aims for; 0 or less runs as fast as the display allows.
  static inline int targetFrameRate = 60;
  // 0 is the full look, 1 the battery-saving one.
  static inline int qualityLevel = 0;
  // Frames to wait for the display per frame; 0 turns vertical sync off.
  static inline int vSyncCount = 1;
  // Keep stepping the game while the window is hidden or has lost focus.
  static inline bool runInBackground = false;
  // Less movement for players it troubles: tweens take kReducedMotionTime of their time and the
  // board camera goes straight to where it aims instead of gliding there.
  static inline bool reducedMotion = false;
  static constexpr float kReducedMotionTime = 0.4f;

  // Asks the loop to end after the frame being stepped.
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }
  // For a new run in the same process (tools and tests build many games).
  static void ForgetQuit() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace brevant
