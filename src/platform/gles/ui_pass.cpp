// The UI over the scene (or into a camera's picture): each root canvas's images, the pictures
// cameras drew (raw images) and texts in hierarchy order, faded by their canvas groups, tinted by
// their widgets' states and clipped by rectangle masks.
#include <algorithm>
#include <cmath>

#include "platform/gles/renderer_impl.h"
#include "platform/gles/text_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree_walk.h"

namespace brevant {

GLuint FrameRenderer::Impl::TextureFor(const std::shared_ptr<Texture2D>& texture) {
  UploadedTexture& u = textures[texture.get()];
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
  std::vector<const Canvas*> roots = RootCanvases(scene, camera);
  // The screen's pass ends the frame; a camera's picture is drawn inside it and keeps the text
  // layouts and glyphs of the frame as they are.
  const bool screen = camera == nullptr;
  if (screen) glyphs->BeginFrame();
  if (roots.empty()) {
    if (screen) texts.EndFrame();
    return;
  }

  if (screen) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Matrix4x4 clip =
      Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
  UiDrawState draw{clip};
  for (const Canvas* c : roots)
    WalkUiTree(c->gameObject(),
               [&](const GameObject& o, const RectTransform* rect, const UiNodeContext& ctx) {
                 if (rect) DrawUiNode(o, *rect, ctx, draw);
               });
  quads->Flush(quadPrograms, clip, draw.texture, draw.fill);
  if (screen) texts.EndFrame();
}

void FrameRenderer::Impl::UseUiTexture(UiDrawState& draw, GLuint texture, QuadFill fill) {
  // Quads of one texture and fill go out together; a change sends what is gathered first.
  if (texture == draw.texture && fill == draw.fill) return;
  quads->Flush(quadPrograms, draw.clip, draw.texture, draw.fill);
  draw.texture = texture;
  draw.fill = fill;
}

void FrameRenderer::Impl::AddClippedQuad(Rect r, Vector2 uv0, Vector2 uv1, Color color,
                                         const UiNodeContext& ctx) {
  if (ctx.clipped) {
    Rect c = r.Intersect(ctx.clip);
    if (c.width <= 0 || c.height <= 0) return;
    // The texture coordinates follow the cut edges.
    auto u = [&](float x) { return uv0.x + (uv1.x - uv0.x) * (x - r.x) / r.width; };
    auto v = [&](float y) { return uv0.y + (uv1.y - uv0.y) * (y - r.y) / r.height; };
    Vector2 c0{u(c.x), v(c.y)}, c1{u(c.xMax()), v(c.yMax())};
    quads->AddRect(c.x, c.y, c.width, c.height, c0, c1, color);
    return;
  }
  quads->AddRect(r.x, r.y, r.width, r.height, uv0, uv1, color);
}

void FrameRenderer::Impl::AddNineSlices(Rect area, const Texture2D& texture, Color color,
                                        const UiNodeContext& ctx) {
  const Texture2D::NineSlice& n = *texture.nineSlice;
  if (n.width <= 0 || n.height <= 0 || texture.width <= 0 || texture.height <= 0) return;
  // The slices' edges across the area and across the texture: the corners keep their share of
  // the picture the texture stands for, the middle takes the rest.
  const float sx = area.width / n.width, sy = area.height / n.height;
  const float xs[4] = {area.x, area.x + static_cast<float>(n.left) * sx,
                       area.xMax() - static_cast<float>(n.right) * sx, area.xMax()};
  const float ys[4] = {area.y, area.y + static_cast<float>(n.bottom) * sy,
                       area.yMax() - static_cast<float>(n.top) * sy, area.yMax()};
  const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
  const float us[4] = {0, static_cast<float>(n.left) / tw,
                       static_cast<float>(texture.width - n.right) / tw, 1};
  const float vs[4] = {0, static_cast<float>(n.bottom) / th,
                       static_cast<float>(texture.height - n.top) / th, 1};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Rect slice{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      if (slice.width <= 0 || slice.height <= 0) continue;
      AddClippedQuad(slice, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color, ctx);
    }
}

void FrameRenderer::Impl::DrawUiNode(const GameObject& object, const RectTransform&,
                                     const UiNodeContext& ctx, UiDrawState& draw) {
  if (ctx.alpha <= 0) return;
  float scale = ctx.scale;
  const Rect& screen = ctx.screenRect;
  for (const Image* image : object.GetComponents<Image>()) {
    if (!image->enabled()) continue;
    Color color = image->color * image->tint;
    color.a *= ctx.alpha;
    if (color.a <= 0) continue;
    Rect area = screen;
    if (image->texture) {
      UseUiTexture(draw, TextureFor(image->texture), QuadFill::Texture);
      if (image->preserveAspect && image->texture->height > 0 && area.height > 0) {
        float aspect =
            static_cast<float>(image->texture->width) / static_cast<float>(image->texture->height);
        float w = std::min(area.width, area.height * aspect), h = w / aspect;
        area = {area.x + (area.width - w) * 0.5f, area.y + (area.height - h) * 0.5f, w, h};
      }
    } else {
      UseUiTexture(draw, 0, QuadFill::Color);
    }
    if (image->texture && image->texture->nineSlice) {
      AddNineSlices(area, *image->texture, color, ctx);
      continue;
    }
    AddClippedQuad(area, {0, 0}, {1, 1}, color, ctx);
  }
  for (const RawImage* raw : object.GetComponents<RawImage>()) {
    const GLuint drawn = raw->enabled() && raw->texture ? DrawnTexture(raw->texture) : 0;
    Color color = raw->color * raw->tint;
    color.a *= ctx.alpha;
    if (!drawn || color.a <= 0) continue;
    UseUiTexture(draw, drawn, QuadFill::Texture);
    AddClippedQuad(screen, {0, 0}, {1, 1}, color, ctx);
  }
  for (const Text* text : object.GetComponents<Text>()) {
    if (!text->enabled() || text->text.empty()) continue;
    if ((text->color * text->tint).a * ctx.alpha <= 0) continue;
    float pixelSize = std::round(static_cast<float>(text->fontSize) * scale);
    std::vector<GlyphQuad> glyphQuads =
        texts.Quads(*text, screen, pixelSize, uiFont ? uiFont : Font::Default(), *glyphs);
    if (glyphQuads.empty()) continue;
    UseUiTexture(draw, glyphs->texture(), QuadFill::GlyphCoverage);
    for (const GlyphQuad& g : glyphQuads) {
      Color color = g.color;
      color.a *= ctx.alpha;
      // Atlas rows run from the top of the glyph down: t0 is the top edge.
      AddClippedQuad(g.screen, {g.s0, g.t1}, {g.s1, g.t0}, color, ctx);
    }
  }
}

}  // namespace brevant
