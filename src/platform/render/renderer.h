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
  // A hint that the object seldom changes (land): the renderer may draw it merged with the
  // other static renderers under the same parent with the same material. It may still move or
  // change mesh or material; the merged mesh is then made again.
  bool staticBatching = false;
  // When set, the mesh is scaled across its x and y by meshScaleRule(the object's local scale)
  // before the object's transform: a look that keeps its size while the rules scale its object.
  float (*meshScaleRule)(float localScale) = nullptr;

  Material* material() const { return sharedMaterial.get(); }
  // Mesh space to world space: the object's transform after the mesh scale rule.
  Matrix4x4 MeshToWorld() const;
  // Mesh space to the object's space: the mesh scale rule alone (identity without one).
  Matrix4x4 MeshToObject() const;
  // World-space box around the mesh.
  Bounds bounds() const;

  float GetAlpha() const override;
  void SetAlpha(float alpha) override;
  Color GetColor() const override;
  void SetColor(Color color) override;
};

}  // namespace brevant
