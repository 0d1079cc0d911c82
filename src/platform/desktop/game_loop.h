// The desktop frame loop: events, a scene step and a drawn frame, until the window closes.
#pragma once

#include <filesystem>
#include <optional>

namespace brevant {

class DesktopWindow;
class FrameRenderer;
class Scene;

struct LoopOptions {
  int maxFrames = 0;  // 0 runs until the window closes
  std::optional<std::filesystem::path> screenshot;  // written from the last frame drawn
};

// Returns false when a requested screenshot could not be written.
bool RunGameLoop(DesktopWindow& window, FrameRenderer& renderer, Scene& scene,
                 const LoopOptions& options);

}  // namespace brevant
