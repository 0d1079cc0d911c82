// The screenshot of a finished hole: the board as the player last saw it, with the start and end
// tiles in place and the heading written over it, drawn once into a texture of the screen's size.
// The share prompt shows it, and shares it when there is no GIF.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/render_texture.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;
class GameObject;
class Text;

class ScreenshotCamera : public ComponentOf<ScreenshotCamera> {
 public:
  static inline ScreenshotCamera* inst = nullptr;

  GameObject* root = nullptr;         // on while shooting: the heading drawn into the picture
  Camera* actualCamera = nullptr;     // the screenshot camera, off but while it draws
  Text* textMessage = nullptr;        // the heading (the level flow's screenshotHeading)
  std::shared_ptr<RenderTexture> rt;  // the last screenshot
  int shots = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void RemapReferences(const CloneMap& map) override {
    map.Remap(root);
    map.Remap(actualCamera);
    map.Remap(textMessage);
  }

  // Draws the screenshot now, through the main camera's framing.
  void TakeScreenshot();
  // The last screenshot as a PNG file; false (logged) when there is none or it cannot be written.
  bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace brevant
