// The generation scene: templates of holes, hints, land, bridges and markers, the grid, and the
// builds tools run in it.
#include "generation/generation_world.h"

#include "flow/lm.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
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

void SetUpGenerationScene(Scene& scene, LM& lm, const GenerationContent& content,
                          const std::vector<Shape*>& levelShapes) {
  if (lm.groundMask == 0) lm.groundMask = Layers::GetMask({"Ground"});
  if (lm.placementMask == 0) lm.placementMask = BoardPlacementMask();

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

std::optional<GameContent> LoadGameContent(const std::filesystem::path& contentDir,
                                           std::string& error) {
  auto defs = LoadShapeDefinitions(contentDir / "shapes.json");
  if (!defs) {
    error = "cannot read the shape content " + (contentDir / "shapes.json").string();
    return std::nullopt;
  }
  auto generation = LoadGenerationContent(contentDir / "generation.json");
  if (!generation) {
    error = "cannot read the generation content " + (contentDir / "generation.json").string();
    return std::nullopt;
  }
  return GameContent{std::move(*defs), std::move(*generation)};
}

std::unique_ptr<GenerationWorld> GenerationWorld::Create(const std::filesystem::path& contentDir,
                                                         std::string& error) {
  auto content = LoadGameContent(contentDir, error);
  if (!content) return nullptr;
  std::unique_ptr<GenerationWorld> w(new GenerationWorld());
  w->shapeDefinitions_ = std::move(content->shapes);
  w->content_ = std::move(content->generation);
  w->scene_ = std::make_unique<Scene>();
  Scene& scene = *w->scene_;
  GameObject* manager = scene.CreateObject("LM");
  w->lm_ = manager->AddComponent<LM>();
  w->lm_->worldPivot = &scene.CreateObject("WorldPivot")->transform();
  GameObject* moveMarker = scene.CreateObject("Possible Move");
  moveMarker->SetActive(false);
  w->lm_->possibleMoves.push_back(&moveMarker->transform());
  ShapeMaterials materials{MakeMaterial("ShapeOuter", Color::White()),
                           MakeMaterial("ShapeInner", Color::White())};
  std::vector<Shape*> shapes = BuildShapeTemplates(scene, w->shapeDefinitions_, materials);
  SetUpGenerationScene(scene, *w->lm_, w->content_, shapes);
  w->lm_->aiActive = true;
  return w;
}

GenerationWorld::~GenerationWorld() = default;

void GenerationWorld::Flush() { scene_->Step(0); }

void GenerationWorld::Reset() {
  lm_->DropAllHoles();
  Flush();
}

Hole* GenerationWorld::BuildCampaignHole(int n) {
  if (n < 1) return nullptr;
  Reset();
  lm_->RunAtOnce(lm_->BuildLoadedWindow(n));
  Flush();
  return lm_->FindCampaignHole(n);
}

Hole* GenerationWorld::BuildDailyHole(CalendarDate date) {
  lm_->RunAtOnce(lm_->GenerateDailyHole(date));
  Flush();
  return lm_->currentDaily;
}

void GenerationWorld::StartFresh() {
  Reset();
  lm_->RunAtOnce(lm_->BuildFreshStart());
  Flush();
}

Hole* GenerationWorld::MoveOn() {
  int next = lm_->currentHole ? lm_->currentHole->hole + 1 : 1;
  lm_->RunAtOnce(lm_->BuildNextHole(next));
  Flush();
  return lm_->currentHole;
}

}  // namespace brevant
