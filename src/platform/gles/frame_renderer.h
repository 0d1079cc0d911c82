// The renderer as the game loop sees it: draw a scene's cameras and UI, read the frame back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brevant {

class Scene;

class FrameRenderer {
 public:
  // Needs the window's GL ES 3.0 context current. Null, with the reason in `error`, when the
  // context lacks what the renderer needs. `fontFile` is the UI's TrueType font; empty: the
  // default font (Font::Default) of the moment.
  static std::unique_ptr<FrameRenderer> Create(const std::filesystem::path& fontFile,
                                               std::string& error);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws every camera (render-texture cameras first, then the screen's by depth), fills the
  // render textures' pixels, then the UI canvases on top. A size without area draws nothing.
  void Render(const Scene& scene, int width, int height);
  // The last frame drawn to the window, RGBA rows from the top down (for image files).
  std::vector<std::uint8_t> ReadFrameTopDown(int width, int height) const;

  // What the last Render handed to GL, for benchmarks and tests.
  struct Stats {
    int meshDraws = 0;      // draw calls of scene meshes, over every camera
    int meshTriangles = 0;  // their triangles
    int quadTriangles = 0;  // particles, UI images and text
  };
  const Stats& LastFrameStats() const;

  // How the scene is handed to GL; the picture is the same either way (to within rounding),
  // only the work differs. Tests draw both ways to compare.
  struct DrawOptions {
    bool mergeStatic = true;    // static renderers merged, without faces their camera never sees
    bool cullOffscreen = true;  // nothing sent whose box lies outside the camera's view
  };
  void SetDrawOptions(const DrawOptions& options);

  struct Impl;
  explicit FrameRenderer(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

// Writes RGBA rows (top down) as a PNG file; false, logged, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgbaTopDown);

}  // namespace brevant
