// A small board for puzzle tests: a level manager, the stand-in services, ground tiles, obstacles,
// a hole with start and end markers, and shapes built from cubes.
#pragma once

#include <array>
#include <vector>

#include "flow/board_listeners.h"
#include "flow/lm.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/color_palette.h"
#include "presentation/sm.h"
#include "puzzle/hole.h"
#include "puzzle/obstacle.h"
#include "puzzle/open_ground.h"
#include "puzzle/shape.h"
#include "puzzle/shape_content.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_tutorial.h"

namespace brevant::test {

using Cubes = std::vector<std::array<int, 3>>;

struct Board {
  Scene scene;
  LM* lm = nullptr;
  SM* sm = nullptr;
  UIScore* hud = nullptr;
  Panel_Tutorial* tutorial = nullptr;
  Hole* hole = nullptr;
  ParticleEmitter* puffs = nullptr;
  ShapeMaterials materials{MakeMaterial("Outer", Color::White()),
                           MakeMaterial("Inner", Color::White())};

  Board() {
    Log::SetEcho(false);
    GameObject* manager = scene.CreateObject("LM");
    lm = manager->AddComponent<LM>();
    ListenToBoard(*lm);  // the HUD and the tutorial below answer the board as in the game
    lm->groundMask = Layers::GetMask({"Ground"});
    lm->placementMask = BoardPlacementMask();
    lm->worldPivot = &scene.CreateObject("WorldPivot")->transform();
    GameObject* marker = scene.CreateObject("Possible Move");
    marker->SetActive(false);
    lm->possibleMoves.push_back(&marker->transform());
    lm->possibleMoveMaterial = MakeMaterial("Marker", Color::White());
    lm->possibleDestinationMaterial = MakeMaterial("Destination", Color::White());
    lm->detachMaterial = MakeMaterial("Laid", Color::White());
    puffs = scene.CreateObject("Puffs")->AddComponent<ParticleEmitter>();
    lm->unusedPiecesParticle = puffs;
    sm = scene.CreateObject("SM")->AddComponent<SM>();
    hud = scene.CreateObject("UIScore")->AddComponent<UIScore>();
    tutorial = scene.CreateObject("Panel_Tutorial")->AddComponent<Panel_Tutorial>();
    GameObject* h = scene.CreateObject("Hole");
    hole = h->AddComponent<Hole>();
    hole->startPosition = &scene.CreateObject("Start", &h->transform())->transform();
    hole->endPosition = &scene.CreateObject("End", &h->transform())->transform();
    hole->endPosition->SetPosition({50, 0, 50});
    lm->currentHole = hole;
    lm->state = GameState::Playing;
  }

  // Both ends are included: Ground(-3, 3, -3, 3) lays 7 by 7, or 49 tiles.
  void Ground(int x0, int x1, int z0, int z1) {
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z) {
        GameObject* g = scene.CreateObject("Ground");
        g->tag = "Ground";
        g->layer = Layers::NameToLayer("Ground");
        // The tile is 0.1 thick with its centre at -0.05, which puts its upper side at height 0,
        // where shapes stand.
        g->transform().SetPosition({static_cast<float>(x), -0.05f, static_cast<float>(z)});
        g->AddComponent<BoxCollider>()->size = {1, 0.1f, 1};
      }
  }

  // Call this before Dropped: the drop judges the directions at once, and an obstacle put down
  // later was not there to be seen.
  Obstacle* ObstacleAt(int x, int z) {
    GameObject* o = scene.CreateObject("Obstacle");
    o->layer = Layers::NameToLayer("Obstacles");
    o->transform().SetPosition({static_cast<float>(x), 0.5f, static_cast<float>(z)});
    o->AddComponent<BoxCollider>();
    return o->AddComponent<Obstacle>();
  }

  Shape* Template(const Cubes& cubes, ShapeType type = ShapeType::Cube) {
    ShapeDefinition d;
    d.shapeType = type;
    d.cubes = cubes;
    return BuildShapeTemplate(scene, d, materials);
  }

  // A live copy standing unrotated with its first bottom contact point on the cell (x, z).
  Shape* Standing(const Shape& t, int x, int z) {
    GameObject* o = scene.Instantiate(
        t.gameObject(), {static_cast<float>(x), 0, static_cast<float>(z)}, Quaternion::Identity());
    Shape* s = o->GetComponent<Shape>();
    o->transform().Translate(Vector3{0, s->_collider->bounds().extents.y, 0} +
                             s->GetPlacementOffset(0));
    return s;
  }

  // Standing, then dropped on the board: its footprint laid and its directions judged.
  Shape* Dropped(const Cubes& cubes, int x, int z) {
    Shape* s = Standing(*Template(cubes), x, z);
    // The shape joins the shapes in play before it becomes the current one, so the drop already
    // finds it in the list.
    lm->levelShapesInPlay.push_back(s);
    lm->SetCurrentShape(s);
    return s;
  }

  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
  }
  // The product is cut to a whole number and one frame added: 0.25 s gives 15 + 1 = 16 frames, so
  // a timer of that length has run out despite rounding.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
};

// The cells come out in the order of the faces, so a test compares order as well as content.
inline std::vector<Vector3> Cells(const std::vector<Transform*>& faces) {
  std::vector<Vector3> out;
  for (const Transform* f : faces) out.push_back(Flatten(f->position()));
  return out;
}

}  // namespace brevant::test
