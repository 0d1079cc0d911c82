// One coverable ground tile of a hole: its look, solved state and shadow edge.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace brevant {

class Renderer;

class GroundPiece : public ComponentOf<GroundPiece> {
 public:
  Renderer* groundRenderer = nullptr;
  MaterialRef groundMaterial, groundMaterialComplete;
  // The renderer whose mesh is swapped for the shadow edge; may be absent.
  Renderer* groundMesh = nullptr;
  std::vector<MeshRef> landMeshes;  // [0] with the shadow edge, [1] plain
  bool setShadow = false;
  bool complete = false;
  GroundPiece* worker = nullptr;

  void RemapReferences(const CloneMap& map) override;
  bool ReceiveMessage(std::string_view name) override;

  void ResetToDefault();
  void Complete();
  void SetShadow(bool state);
  GroundPiece* GetPieceInLocation(Vector3 location);
  void TellNeighboursShadow();
};

}  // namespace brevant
