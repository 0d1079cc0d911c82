// A renderer: draws its object's mesh with a shared material. Its alpha and colour are the
// material's "_Color", so tweens can fade it.
#pragma once

#include <memory>

#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/tween/tween_engine.h"

namespace brevant {

class Renderer : public ComponentOf<Renderer>, public AlphaTarget, public ColorTarget {
 public:
  MeshRef mesh;
  MaterialRef sharedMaterial;
  int sortingOrder = 0;
  // Scales the mesh in its own space before the object's transform: a look that keeps its size
  // while the object it belongs to is scaled by the rules.
  Vector3 meshScale{1, 1, 1};

  Material* material() const { return sharedMaterial.get(); }
  // Mesh space to world space: the object's transform after meshScale.
  Matrix4x4 MeshToWorld() const;
  // World-space box around the mesh.
  Bounds bounds() const;

  float GetAlpha() const override;
  void SetAlpha(float alpha) override;
  Color GetColor() const override;
  void SetColor(Color color) override;
};

}  // namespace brevant
