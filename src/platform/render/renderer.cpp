// Renderer bounds and material colour access.
#include "platform/render/renderer.h"

#include "platform/scene/game_object.h"

namespace brevant {

Bounds Renderer::bounds() const {
  Bounds local = mesh ? mesh->LocalBounds() : Bounds({0, 0, 0}, {0, 0, 0});
  return TransformBounds(transform().localToWorldMatrix(), local);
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
