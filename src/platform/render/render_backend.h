// The renderer's calls the game makes in the middle of a frame: draw one camera into its target
// texture now, and read a texture's pixels back now. The desktop renderer answers them with GL;
// without one (tests, tools) the null backend stands in, so the capture path runs the same.
#pragma once

namespace brevant {

class Camera;
class RenderTexture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Draws the camera, enabled or not, into its target texture as the frame would draw it.
  virtual void RenderCamera(const Camera& camera) = 0;
  // Copies what was last drawn into the texture into its pixels (rows from the bottom up).
  virtual void ReadPixels(RenderTexture& texture) = 0;

  // The backend installed last and not yet removed; the null backend when there is none.
  static RenderBackend& Current();
  // The owner installs its backend and removes it (Remove(this)) before it goes.
  static void Install(RenderBackend* backend);
  static void Remove(const RenderBackend* backend);
};

}  // namespace brevant
