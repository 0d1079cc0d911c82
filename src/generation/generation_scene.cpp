// The generation scene: templates of holes, hints, land, bridges and markers, and the grid.
#include "generation/generation_scene.h"

#include "generation/lm_generation.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"
#include "puzzle/obstacle.h"
#include "puzzle/open_ground.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// Land colliders are thin slabs whose top is just above ground level, so that probes of length 1
// from one unit up reach them.
void AddLandCollider(GameObject& o) {
  auto* c = o.AddComponent<BoxCollider>();
  c->center = {0, -0.09f, 0};
  c->size = {1, 0.2f, 1};
}

GameObject* MakeWalkable(Scene& scene, const std::string& name) {
  GameObject* t = scene.CreateTemplate(name);
  t->tag = std::string(kGroundTag);
  t->layer = Layers::NameToLayer("Ground");
  AddLandCollider(*t);
  return t;
}

}  // namespace

void SetUpGenerationScene(Scene& scene, LMGeneration& lm, const GenerationContent& content,
                          const std::vector<Shape*>& levelShapes) {
  Board& board = lm.board();
  if (board.groundMask == 0) board.groundMask = Layers::GetMask({"Ground"});
  if (board.placementMask == 0) board.placementMask = BoardPlacementMask();

  GameObject* hole = scene.CreateTemplate("Hole");
  Hole* h = hole->AddComponent<Hole>();
  GameObject* start = scene.CreateObject("StartPosition", &hole->transform());
  GameObject* end = scene.CreateObject("EndPosition", &hole->transform());
  start->transform().SetLocalPosition(content.startMarker);
  end->transform().SetLocalPosition(content.endMarker);
  h->startPosition = &start->transform();
  h->endPosition = &end->transform();
  lm.holeTemplate = hole;

  GameObject* hint = scene.CreateTemplate("HintTile");
  HintTile* ht = hint->AddComponent<HintTile>();
  ht->hintTransform = &scene.CreateObject("HintVisual", &hint->transform())->transform();
  lm.hintTileTemplate = hint;

  GameObject* ground = MakeWalkable(scene, "GroundPiece");
  ground->AddComponent<GroundPiece>();
  lm.groundPiece = ground;
  lm.bridgePiece = MakeWalkable(scene, std::string(kBridgeName));

  GameObject* marker = scene.CreateTemplate("ObstacleMarker");
  marker->layer = Layers::NameToLayer("Obstacles");
  marker->AddComponent<Obstacle>();
  lm.obstacleTile = marker;

  // Under the whole playing area: probes that reach it find no land.
  GameObject* grid = scene.CreateObject("Grid");
  grid->tag = std::string(kGridTag);
  grid->layer = Layers::NameToLayer("Ground");
  auto* gc = grid->AddComponent<BoxCollider>();
  gc->center = {0, -1.6f, 0};
  gc->size = {100000, 0.2f, 100000};

  lm.levelShapes = levelShapes;
  lm.easyShapes.clear();
  for (ShapeType t : content.easyShapes)
    for (Shape* s : levelShapes)
      if (s->shapeType == t) {
        lm.easyShapes.push_back(s);
        break;
      }
  lm.unfoldSequences = content.unfoldSequences;
  static_cast<DifficultyCurves&>(lm) = content.curves;
}

}  // namespace brevant
