// Frame order of the GL renderer: render-texture cameras, screen cameras, then the UI.
#include "platform/gles/frame_renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/gles/renderer_impl.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/clip_space.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/font.h"

namespace brevant {

FrameRenderer::FrameRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FrameRenderer::~FrameRenderer() = default;

std::unique_ptr<FrameRenderer> FrameRenderer::Create(const std::filesystem::path& fontFile,
                                                     std::string& error) {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || !GlContextIsEs3()) {
    error = std::string("the GL context is not OpenGL ES 3.0 or later (it is ") +
            (version ? version : "unknown") + ")";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->meshProgram = BuildMeshProgram(false, error);
  if (!impl->meshProgram.program) return nullptr;
  impl->twoSidedMeshProgram = BuildMeshProgram(true, error);
  if (!impl->twoSidedMeshProgram.program) return nullptr;
  // Every frame draws coloured quads: a context that cannot build that program cannot draw.
  if (!impl->quadPrograms.For(QuadFill::Color)) {
    error = "the UI shader does not build";
    return nullptr;
  }
  impl->quads = std::make_unique<QuadBatch>();
  if (!fontFile.empty()) impl->uiFont = Font::Load(fontFile);
  impl->glyphs = std::make_unique<GlyphAtlas>();
  impl->backend = std::make_unique<GlRenderBackend>(*impl);
  Log::Info(std::string("Desktop: rendering with ") + version);
  return std::make_unique<FrameRenderer>(std::move(impl));
}

const FrameRenderer::Stats& FrameRenderer::LastFrameStats() const { return impl_->stats; }
void FrameRenderer::SetDrawOptions(const DrawOptions& options) { impl_->drawOptions = options; }

void FrameRenderer::Render(const Scene& scene, int width, int height) {
  if (width <= 0 || height <= 0) return;
  impl_->stats = {};
  impl_->quads->TakeTriangleCount();
  std::vector<const Camera*> textureCameras, screenCameras;
  for (const Camera* c : scene.FindComponents<Camera>()) {
    if (!c->isActiveAndEnabled() || !c->drawEachFrame) continue;
    (c->targetTexture ? textureCameras : screenCameras).push_back(c);
  }
  auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
  std::stable_sort(textureCameras.begin(), textureCameras.end(), byDepth);
  std::stable_sort(screenCameras.begin(), screenCameras.end(), byDepth);

  for (const Camera* c : textureCameras) {
    RenderTarget& target = impl_->BindTarget(c->targetTexture);
    impl_->DrawCamera(scene, *c, target.width, target.height);
    impl_->DrawUi(scene, target.width, target.height, c);
    Impl::ReadTarget(target, *c->targetTexture);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  // One clear a frame: the first camera clears the whole window itself when it clears to a
  // colour over all of it; otherwise what no camera covers is black.
  const bool firstCameraClears = [&] {
    if (screenCameras.empty() || screenCameras.front()->clearFlags != CameraClear::SolidColor)
      return false;
    const PixelRect vp = CameraViewport(*screenCameras.front(), width, height);
    return vp.x <= 0 && vp.y <= 0 && vp.x + vp.width >= width && vp.y + vp.height >= height;
  }();
  if (!firstCameraClears) {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* c : screenCameras) impl_->DrawCamera(scene, *c, width, height);
  impl_->DrawUi(scene, width, height);
  impl_->stats.quadTriangles = impl_->quads->TakeTriangleCount();

  impl_->batches.EndFrame();
  impl_->meshes.Prune();
  std::erase_if(impl_->targets, [](const auto& e) { return e.second.texture.expired(); });
  std::erase_if(impl_->depthBuffers, [](const auto& e) { return e.second.expired(); });
  std::erase_if(impl_->textures, [](const auto& e) { return e.second.source.expired(); });
}

std::vector<std::uint8_t> FrameRenderer::ReadFrameTopDown(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  auto rowBytes = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<size_t>(height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (size_t row = 0; row < static_cast<size_t>(height); ++row)
    std::memcpy(&topDown[row * rowBytes],
                &bottomUp[(static_cast<size_t>(height) - 1 - row) * rowBytes], rowBytes);
  for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;  // the window is opaque
  return topDown;
}

RenderTarget& FrameRenderer::Impl::BindTarget(const std::shared_ptr<RenderTexture>& texture) {
  RenderTarget& t = targets[texture.get()];
  if (t.texture.lock() != texture || t.width != texture->width || t.height != texture->height) {
    t = RenderTarget{};
    t.texture = texture;
    t.width = texture->width;
    t.height = texture->height;
    t.framebuffer = MakeFramebuffer();
    t.color = MakeTexture();
    t.depth = DepthBufferOf(t.width, t.height);
    glBindTexture(GL_TEXTURE_2D, t.color.get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, t.width, t.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth->get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("Desktop: a render texture's framebuffer is incomplete");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
  return t;
}

std::shared_ptr<GlRenderbuffer> FrameRenderer::Impl::DepthBufferOf(int width, int height) {
  std::weak_ptr<GlRenderbuffer>& kept = depthBuffers[{width, height}];
  if (std::shared_ptr<GlRenderbuffer> depth = kept.lock()) return depth;
  auto depth = std::make_shared<GlRenderbuffer>(MakeRenderbuffer());
  glBindRenderbuffer(GL_RENDERBUFFER, depth->get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  kept = depth;
  return depth;
}

void FrameRenderer::Impl::ReadTarget(const RenderTarget& target, RenderTexture& texture) {
  texture.pixels.resize(static_cast<size_t>(target.width) * static_cast<size_t>(target.height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
}

}  // namespace brevant
