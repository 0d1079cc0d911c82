// Ground tiles: reset, solved look, shadow edges and the neighbour lookup.
#include "puzzle/ground_piece.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"

namespace brevant {

// Gives a tile its plain or solved look and passes the shadow edge on to its neighbours.
// Completing a tile swaps material and mesh, then uses downward rays to find the tiles one unit
// along +z and +x and asks them for the shadow mesh.
void GroundPiece::RemapReferences(const CloneMap& map) {
  map.Remap(groundRenderer);
  map.Remap(groundMesh);
  map.Remap(worker);
}

bool GroundPiece::ReceiveMessage(std::string_view name) {
  if (name != "Complete") return false;
  Complete();
  return true;
}

void GroundPiece::ResetToDefault() {
  complete = false;
  if (groundRenderer) groundRenderer->sharedMaterial = groundMaterial;
  transform().SetLocalScale(Vector3::One());
}

void GroundPiece::Complete() {
  if (groundRenderer) groundRenderer->sharedMaterial = groundMaterialComplete;
  if (groundMesh && !landMeshes.empty()) groundMesh->mesh = landMeshes[0];
  complete = true;
  TellNeighboursShadow();
}

void GroundPiece::SetShadow(bool state) {
  setShadow = state;
  // A solved tile keeps the shadow mesh Complete gave it; later calls only record the flag.
  if (complete || landMeshes.empty() || !groundMesh) return;
  groundMesh->mesh = landMeshes[state ? 0 : 1];
}

GroundPiece* GroundPiece::GetPieceInLocation(Vector3 location) {
  LayerMask mask = Board::inst ? Board::inst->groundMask : kAllLayers;
  auto hit = scene().physics().Raycast({location.x, 1, location.z}, Vector3::Down(), 2, mask,
                                       QueryTriggerInteraction::Collide);
  worker = hit ? hit->gameObject().GetComponent<GroundPiece>() : nullptr;
  return worker;
}

void GroundPiece::TellNeighboursShadow() {
  Vector3 p = transform().position();
  for (Vector3 step : {Vector3{0, 0, 1}, Vector3{1, 0, 0}})
    if (GroundPiece* n = GetPieceInLocation(p + step)) n->SetShadow(true);
}

}  // namespace brevant
