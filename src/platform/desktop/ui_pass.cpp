// The UI over the scene: each root canvas's images and texts in hierarchy order.
#include <algorithm>
#include <cmath>

#include "platform/desktop/renderer_impl.h"
#include "platform/desktop/text_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace brevant {
namespace {

bool IsRootCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace

// Returns the GL copy of a texture, uploading only when it is new or its revision moved on.
// `texture` must not be null.
GLuint FrameRenderer::Impl::TextureFor(const std::shared_ptr<Texture2D>& texture) {
  UploadedTexture& u = textures[texture.get()];
  // The map is keyed by address, which a later texture may reuse. The weak pointer then locks to
  // null or to another object, so the old upload is not mistaken for this one.
  bool fresh = u.source.lock() != texture;
  if (fresh || u.revision != texture->revision()) {
    if (fresh) {
      u = UploadedTexture{};
      u.source = texture;
      u.texture = MakeTexture();
    }
    u.revision = texture->revision();
    glBindTexture(GL_TEXTURE_2D, u.texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels.data());
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so it has to be
    // replaced.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  return u.texture.get();
}

GLuint FrameRenderer::Impl::DrawnTexture(const std::shared_ptr<RenderTexture>& texture) const {
  auto it = targets.find(texture.get());
  return it != targets.end() && it->second.texture.lock() == texture ? it->second.color.get() : 0;
}

void FrameRenderer::Impl::DrawUi(const Scene& scene, int width, int height, const Camera* camera) {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : scene.FindComponents<Canvas>())
    if (c->isActiveAndEnabled() && IsRootCanvas(*c) && c->worldCamera == camera) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  if (roots.empty()) return;

  if (!camera) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Matrix4x4 clip = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
  GLuint boundTexture = 0;
  QuadFill boundFill = QuadFill::Color;
  for (const Canvas* c : roots) DrawUiNode(c->gameObject(), clip, boundTexture, boundFill);
  quads->Flush(quadProgram, clip, boundTexture, boundFill);
}

void FrameRenderer::Impl::DrawUiNode(const GameObject& object, const Matrix4x4& clip,
                                     GLuint& boundTexture, QuadFill& boundFill) {
  if (!object.activeInHierarchy()) return;
  // Quads of one texture and fill go out together; a change sends what is gathered first.
  auto use = [&](GLuint texture, QuadFill fill) {
    if (texture == boundTexture && fill == boundFill) return;
    quads->Flush(quadProgram, clip, boundTexture, boundFill);
    boundTexture = texture;
    boundFill = fill;
  };
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect) {
    float groupAlpha = -1;  // worked out only when something here is drawn
    auto alpha = [&] {
      if (groupAlpha < 0) groupAlpha = EffectiveCanvasGroup(object).alpha;
      return groupAlpha;
    };
    Canvas* canvas = rect->canvas();
    float scale = canvas ? canvas->scaleFactor() : 1;
    Rect screen = rect->ScreenRect();
    for (const Image* image : object.GetComponents<Image>()) {
      if (!image->enabled()) continue;
      Color color = image->color;
      color.a *= alpha();
      if (color.a <= 0) continue;
      if (image->texture)
        use(TextureFor(image->texture), QuadFill::Texture);
      else
        use(0, QuadFill::Color);
      quads->AddRect(screen.x, screen.y, screen.width, screen.height, {0, 0}, {1, 1}, color);
    }
    for (const RawImage* raw : object.GetComponents<RawImage>()) {
      const GLuint drawn = raw->enabled() && raw->texture ? DrawnTexture(raw->texture) : 0;
      Color color = raw->color;
      color.a *= alpha();
      if (!drawn || color.a <= 0) continue;
      use(drawn, QuadFill::Texture);
      quads->AddRect(screen.x, screen.y, screen.width, screen.height, {0, 0}, {1, 1}, color);
    }
    for (const Text* text : object.GetComponents<Text>()) {
      if (!text->enabled() || !fonts || text->text.empty()) continue;
      Color base = text->color;
      float groupA = alpha();
      if (base.a * groupA <= 0) continue;
      const FontAtlas& atlas =
          fonts->AtlasFor(static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale)));
      if (!atlas.texture) continue;
      use(atlas.texture.get(), QuadFill::GlyphCoverage);
      for (const PlacedGlyph& g :
           LayoutText(text->text, base, atlas, screen, text->alignment, text->lineSpacing)) {
        Color color = g.color;
        color.a *= groupA;
        // Atlas rows run from the top of the glyph down: t0 is the top edge.
        quads->AddRect(g.screen.x, g.screen.y, g.screen.width, g.screen.height, {g.s0, g.t1},
                       {g.s1, g.t0}, color);
      }
    }
  }
  for (const Transform* child : object.transform().children())
    DrawUiNode(child->gameObject(), clip, boundTexture, boundFill);
}

}  // namespace brevant
