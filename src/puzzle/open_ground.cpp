// The endless practice board.
#include "puzzle/open_ground.h"

#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"

namespace brevant {

LayerMask BoardPlacementMask() { return Layers::GetMask({"Ground", "Obstacles", SHAPES_LAYER}); }

OpenGround MakeOpenGround(Scene& scene) {
  OpenGround g;
  g.board = scene.CreateObject("Board")->AddComponent<Board>();
  g.board->groundMask = Layers::GetMask({"Ground"});
  g.board->placementMask = BoardPlacementMask();
  g.board->worldPivot = &scene.CreateObject("WorldPivot")->transform();
  GameObject* marker = scene.CreateObject("Possible Move");
  marker->SetActive(false);
  g.board->possibleMoves.push_back(&marker->transform());

  g.ground = scene.CreateObject("OpenGround");
  g.ground->tag = std::string(kGroundTag);
  g.ground->layer = Layers::NameToLayer("Ground");
  auto* c = g.ground->AddComponent<BoxCollider>();
  c->center = {0, -0.05f, 0};
  c->size = {1000, 0.1f, 1000};
  return g;
}

}  // namespace brevant
