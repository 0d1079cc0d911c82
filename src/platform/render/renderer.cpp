// Renderer bounds and material colour access.
#include "platform/render/renderer.h"

#include "platform/scene/game_object.h"

namespace brevant {

// Places a renderer's mesh in the world and routes its colour and alpha to the material. The scale
// rule sees only the object's local x scale and is evaluated again in MeshToObject, so it must
// give the same answer both times.
Matrix4x4 Renderer::MeshToWorld() const {
  const Matrix4x4& object = transform().localToWorldMatrix();
  if (!meshScaleRule) return object;
  float k = meshScaleRule(transform().localScale().x);
  if (k == 1) return object;
  return object * MeshToObject();
}

Matrix4x4 Renderer::MeshToObject() const {
  float k = meshScaleRule ? meshScaleRule(transform().localScale().x) : 1;
  if (k == 1) return Matrix4x4::Identity();
  // Only x and y are scaled; with k = 0.5 a unit box becomes 0.5 by 0.5 by 1 before the object's
  // transform.
  return Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {k, k, 1});
}

Bounds Renderer::bounds() const {
  Bounds local = mesh ? mesh->LocalBounds() : Bounds({0, 0, 0}, {0, 0, 0});
  return TransformBounds(MeshToWorld(), local);
}

float Renderer::GetAlpha() const { return sharedMaterial ? sharedMaterial->color().a : 1.0f; }
void Renderer::SetAlpha(float alpha) {
  if (sharedMaterial) sharedMaterial->SetColor(sharedMaterial->color().WithAlpha(alpha));
}
Color Renderer::GetColor() const {
  return sharedMaterial ? sharedMaterial->color() : Color::White();
}
void Renderer::SetColor(Color color) {
  if (sharedMaterial) sharedMaterial->SetColor(color);
}

}  // namespace brevant
