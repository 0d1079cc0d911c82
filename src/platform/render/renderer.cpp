// Renderer bounds and material colour access.
#include "platform/render/renderer.h"

#include "platform/scene/game_object.h"

namespace brevant {

Bounds Renderer::bounds() const {
  Bounds local = mesh ? mesh->LocalBounds() : Bounds({0, 0, 0}, {0, 0, 0});
  Matrix4x4 m = transform().localToWorldMatrix();
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    Vector3 e = local.extents;
    Vector3 c = local.center + Vector3{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
    Vector3 w = m.MultiplyPoint3x4(c);
    lo = Min(lo, w);
    hi = Max(hi, w);
  }
  Bounds b;
  b.SetMinMax(lo, hi);
  return b;
}

float Renderer::GetAlpha() const { return sharedMaterial ? sharedMaterial->color().a : 1.0f; }
void Renderer::SetAlpha(float alpha) {
  if (sharedMaterial) sharedMaterial->SetColor(sharedMaterial->color().WithAlpha(alpha));
}
Color Renderer::GetColor() const { return sharedMaterial ? sharedMaterial->color() : Color::White(); }
void Renderer::SetColor(Color color) {
  if (sharedMaterial) sharedMaterial->SetColor(color);
}

}  // namespace brevant
