// The off-screen roll of a copy of a shape through a sequence, for hole generation and checks.
#include "generation/seed_random.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/shape.h"

namespace brevant {

void ShapeUnfoldSequence::Simulate(Shape* /*shape*/, Shape& worker, int& par,
                                   std::vector<Vector3>& hpath, std::vector<Vector3>& path) const {
  par = 0;
  for (ShapeMoveDirection d : directions) {
    worker.SimulateUnfold(d);
    par += static_cast<int>(worker.lastDetatched.size());
    for (const Transform* f : worker.lastDetatched) {
      Vector3 p = f->position();
      path.push_back({p.x, 0, p.z});
      hpath.push_back({p.x, 0, p.z});
    }
  }
}

Vector3 Shape::Simulate(const ShapeUnfoldSequence& sequence, Vector3 startPos, SeedRandom& seed,
                        int& par, std::vector<Vector3>& hpath, std::vector<Vector3>& path,
                        std::vector<Vector3>& bonusBridgePoints) const {
  par = 0;
  GameObject* copy =
      scene().Instantiate(gameObject(), {startPos.x, 0, startPos.z}, Quaternion::Identity());
  copy->transform().SetLocalScale(Vector3::One());
  Shape* worker = copy->GetComponent<Shape>();
  float halfHeight = worker->_collider ? worker->_collider->bounds().extents.y : 0.5f;
  copy->transform().Translate(Vector3{0, halfHeight, 0} + worker->GetPlacementOffset(0));
  worker->CalculateValidMoves_Height(false, false);
  if (Side* bottom = worker->GetSideFromFace(FaceType::Bottom))
    for (const Transform* c : bottom->placement) {
      Vector3 p = c->position();
      bonusBridgePoints.push_back({RoundHalfEven(p.x), 0, p.z});
    }
  sequence.Simulate(const_cast<Shape*>(this), *worker, par, hpath, path);
  Vector3 q = startPos;
  if (worker->lastDetatched.empty()) {
    Log::Error("Shape::Simulate - the last roll of the sequence laid no face");
  } else {
    int n = static_cast<int>(worker->lastDetatched.size());
    q = worker->lastDetatched[static_cast<size_t>(seed.GetRandom(0, n, RandomReason::Unfold))]
            ->position();
  }
  worker->CleanupShape();
  copy->SetActive(false);
  scene().Destroy(copy);
  return {RoundHalfEven(q.x), q.y, RoundHalfEven(q.z)};
}

}  // namespace brevant
