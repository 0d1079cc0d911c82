// A generation scene with hand-made holes, for the land and obstacle rules.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "flow/generation_world.h"
#include "flow/lm.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
#include "puzzle/obstacle.h"

namespace brevant {

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    Log::SetEcho(false);
    Log::Clear();
    std::string error;
    world = GenerationWorld::Create(AppPaths::ContentDir(), error);
    lm = &world->lm();
  }

  // A hole at `origin` with its markers at the given local positions and its outline in world
  // cells.
  Hole& MakeHole(int number, GameType type, Vector3 origin, Vector3 start, Vector3 end,
                 std::vector<Vector3> path) {
    GameObject* o = world->scene().Instantiate(*lm->holeTemplate, origin, Quaternion::Identity());
    Hole& h = *o->GetComponent<Hole>();
    h.hole = number;
    h.holeType = type;
    h.startPosition->SetLocalPosition(start);
    h.endPosition->SetLocalPosition(end);
    h.parPath = std::move(path);
    h.distance = Distance(start, end);
    if (type == GameType::Campaign) lm->currentHoles.push_back(&h);
    else lm->currentDaily = &h;
    return h;
  }
  GroundPiece* Tile(Hole& owner, Vector3 at) {
    GroundPiece* g = lm->InstantiateGroundPiece(at, Quaternion::Identity(), nullptr);
    g->transform().SetParent(&owner.transform(), true);
    owner.groundPieces.push_back(g);
    return g;
  }
  Obstacle* Marker(Hole& owner, Vector3 at) {
    GameObject* m = world->scene().Instantiate(*lm->obstacleTile, at, Quaternion::Identity());
    m->transform().SetParent(&owner.transform(), true);
    Obstacle* o = m->GetComponent<Obstacle>();
    owner.obstacles.push_back(o);
    return o;
  }
  static int TilesAt(const Hole& h, Vector3 cell) {
    int n = 0;
    for (const GroundPiece* g : h.groundPieces)
      if (SameCell(g->transform().position(), cell)) ++n;
    return n;
  }

  std::unique_ptr<GenerationWorld> world;
  LM* lm = nullptr;
};

}  // namespace brevant
