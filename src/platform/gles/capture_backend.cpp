// The game's mid-frame draws and read-backs: a snapshot or screenshot camera drawn into its
// texture at once, and a texture's pixels read back when the game asks for them.
#include "platform/gles/renderer_impl.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace brevant {

void GlRenderBackend::RenderCamera(const Camera& camera) {
  if (!camera.targetTexture) return;
  RenderTarget& target = impl_.BindTarget(camera.targetTexture);
  impl_.DrawCamera(camera.scene(), camera, target.width, target.height);
  impl_.DrawUi(camera.scene(), target.width, target.height, &camera);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::ReadPixels(RenderTexture& texture) {
  auto it = impl_.targets.find(&texture);
  if (it == impl_.targets.end() || it->second.texture.expired()) return;  // never drawn into
  FrameRenderer::Impl::ReadTarget(it->second, texture);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace brevant
