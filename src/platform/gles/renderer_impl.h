// The GL renderer's state and passes, shared by its source files (not part of its interface).
#pragma once

#include <map>
#include <memory>

#include "platform/gles/font_atlas.h"
#include "platform/gles/frame_renderer.h"
#include "platform/gles/gl_handles.h"
#include "platform/gles/gl_programs.h"
#include "platform/gles/mesh_cache.h"
#include "platform/gles/quad_batch.h"
#include "platform/gles/static_batches.h"
#include "platform/gles/text_layout.h"
#include "platform/math/geometry.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_texture.h"
#include "platform/ui/texture2d.h"

namespace brevant {

class Camera;
class GameObject;
class RectTransform;
struct UiNodeContext;

// What the UI pass has bound while it gathers quads.
struct UiDrawState {
  Matrix4x4 clip;
  GLuint texture = 0;
  QuadFill fill = QuadFill::Color;
};

// A framebuffer behind a render texture. Its colour is a texture, so the UI can show what a
// camera drew there without reading it back. Its depth is shared by every target of its size:
// a draw into a target clears depth first (a camera clears its viewport's), and targets are
// drawn one after another, so no target needs another's depth kept. A GIF's thirty snapshots
// hold thirty colour textures and one depth buffer.
struct RenderTarget {
  std::weak_ptr<RenderTexture> texture;
  GlFramebuffer framebuffer;
  GlTexture color;
  std::shared_ptr<GlRenderbuffer> depth;
  int width = 0, height = 0;
};

// The renderer's answers to the game's mid-frame camera draws and read-backs; installed while
// the renderer lives.
class GlRenderBackend final : public RenderBackend {
 public:
  explicit GlRenderBackend(FrameRenderer::Impl& impl) : impl_(impl) { Install(this); }
  ~GlRenderBackend() override { Remove(this); }
  GlRenderBackend(const GlRenderBackend&) = delete;
  GlRenderBackend& operator=(const GlRenderBackend&) = delete;

  void RenderCamera(const Camera& camera) override;
  void ReadPixels(RenderTexture& texture) override;

 private:
  FrameRenderer::Impl& impl_;
};

// An uploaded UI texture.
struct UploadedTexture {
  std::weak_ptr<Texture2D> source;
  GlTexture texture;
  std::uint64_t revision = 0;
};

struct FrameRenderer::Impl {
  MeshProgram meshProgram;          // faces drawn from one side
  MeshProgram twoSidedMeshProgram;  // faces seen from either side
  QuadPrograms quadPrograms;
  MeshCache meshes;
  std::unique_ptr<QuadBatch> quads;
  FontRef uiFont;  // for texts when neither they nor the localisation name a font
  std::unique_ptr<GlyphAtlas> glyphs;
  TextLayoutCache texts;
  std::map<const RenderTexture*, RenderTarget> targets;
  // The depth buffer of each target size while some target of that size lives.
  std::map<std::pair<int, int>, std::weak_ptr<GlRenderbuffer>> depthBuffers;
  std::shared_ptr<GlRenderbuffer> DepthBufferOf(int width, int height);
  std::map<const Texture2D*, UploadedTexture> textures;
  FrameRenderer::Stats stats;
  FrameRenderer::DrawOptions drawOptions;
  StaticBatches batches;
  std::unique_ptr<GlRenderBackend> backend;

  // Draws one camera into the bound framebuffer of the given size.
  void DrawCamera(const Scene& scene, const Camera& camera, int targetWidth, int targetHeight);
  // Binds (making when needed) the framebuffer of a camera's target texture.
  RenderTarget& BindTarget(const std::shared_ptr<RenderTexture>& texture);
  // Reads the target's framebuffer into the texture's pixels.
  static void ReadTarget(const RenderTarget& target, RenderTexture& texture);
  // Draws every root canvas over the whole window; with a camera, the root canvases drawn into
  // its picture, into the framebuffer bound now.
  void DrawUi(const Scene& scene, int width, int height, const Camera* camera = nullptr);

 private:
  void DrawUiNode(const GameObject& object, const RectTransform& rect, const UiNodeContext& ctx,
                  UiDrawState& draw);
  void UseUiTexture(UiDrawState& draw, GLuint texture, QuadFill fill);
  // A nine-slice texture over `area` (see Texture2D::NineSlice), each slice clipped.
  void AddNineSlices(Rect area, const Texture2D& texture, Color color, const UiNodeContext& ctx);
  // A quad cut to the clip of rectangle masks above it.
  void AddClippedQuad(Rect r, Vector2 uv0, Vector2 uv1, Color color, const UiNodeContext& ctx);
  GLuint TextureFor(const std::shared_ptr<Texture2D>& texture);
  // The colour texture a camera drew the render texture into; 0 when none has.
  GLuint DrawnTexture(const std::shared_ptr<RenderTexture>& texture) const;
};

}  // namespace brevant
