// Hashing what a frame shows, walking the scene the way the renderer's passes do.
#include "platform/render/frame_signature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/render/camera.h"
#include "platform/render/clip_space.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui_tree_walk.h"

namespace brevant {
namespace {

// FNV-1a over the bytes of plain values (no padding in any of them) and strings.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
  }
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&value, sizeof value);
  }
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  void Add(const Matrix4x4& m) { Bytes(m.m.data(), sizeof(float) * m.m.size()); }
  void Add(const Color& c) { Bytes(&c, sizeof c); }
  void Add(const Rect& r) { Bytes(&r, sizeof r); }
  void AddMaterial(const Material* m) {
    Add(m);
    if (!m) return;
    Add(m->shader);
    for (const auto& [name, colour] : m->colors()) {
      Add(name);
      Add(colour);
    }
    for (const auto& [name, value] : m->floats()) {
      Add(name);
      Add(value);
    }
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::optional<std::uint64_t> FrameSignature(const Scene& scene, int width, int height) {
  Hasher h;
  bool live = false;
  h.Add(width);
  h.Add(height);
  h.Add(scene.renderSettings().ambientLight);
  for (const Camera* c : scene.FindComponents<Camera>()) {
    if (!c->isActiveAndEnabled() || !c->drawEachFrame) continue;
    h.Add(c);
    h.Add(c->depth);
    h.Add(c->cullingMask);
    h.Add(c->clearFlags);
    h.Add(c->backgroundColor);
    h.Add(c->targetTexture.get());
    h.AddMaterial(c->backdrop.get());
    const PixelRect vp = CameraViewport(*c, width, height);
    h.Add(vp);
    h.Add(ClipFromWorld(*c));
  }
  for (const Renderer* r : scene.FindComponents<Renderer>()) {
    if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterial) continue;
    h.Add(r);
    h.Add(r->gameObject().layer);
    h.Add(r->sortingOrder);
    h.Add(r->staticBatching);
    // Meshes are made once and never edited: which mesh it is says what it holds.
    h.Add(r->mesh.get());
    h.Add(r->mesh->vertices.size());
    h.AddMaterial(r->sharedMaterial.get());
    h.Add(r->MeshToWorld());
  }
  for (const ParticleEmitter* e : scene.FindComponents<ParticleEmitter>()) {
    if (!e->isActiveAndEnabled()) continue;
    h.Add(e);
    h.Add(e->gameObject().layer);
    h.AddMaterial(e->sharedMaterial.get());
    for (const Particle& p : e->particles()) h.Add(p);
  }
  h.Add(Font::Default().get());
  for (const Canvas* canvas : RootCanvases(scene)) {
    h.Add(canvas);
    WalkUiTree(canvas->gameObject(),
               [&](const GameObject& o, const RectTransform* rect, const UiNodeContext& ctx) {
                 if (ctx.alpha <= 0) return;
                 bool drawsSomething = false;
                 for (const Image* image : o.GetComponents<Image>()) {
                   if (!image->enabled()) continue;
                   drawsSomething = true;
                   h.Add(image);
                   h.Add(image->color);
                   h.Add(image->tint);
                   h.Add(image->preserveAspect);
                   h.Add(image->texture.get());
                   if (image->texture) h.Add(image->texture->revision());
                 }
                 for (const RawImage* raw : o.GetComponents<RawImage>())
                   if (raw->enabled() && raw->texture) live = true;
                 for (const Text* t : o.GetComponents<Text>()) {
                   if (!t->enabled() || t->text.empty()) continue;
                   drawsSomething = true;
                   h.Add(t);
                   h.Add(t->text);
                   h.Add(t->font.get());
                   h.Add(t->fontSize);
                   h.Add(t->alignment);
                   h.Add(t->lineSpacing);
                   h.Add(t->wrap);
                   h.Add(t->mirrorForRightToLeft);
                   h.Add(t->color);
                   h.Add(t->tint);
                 }
                 if (!drawsSomething) return;
                 h.Add(rect != nullptr);
                 h.Add(ctx.alpha);
                 h.Add(ctx.screenRect);
                 h.Add(ctx.clipped);
                 if (ctx.clipped) h.Add(ctx.clip);
               });
  }
  if (live) return std::nullopt;
  return h.value();
}

}  // namespace brevant
