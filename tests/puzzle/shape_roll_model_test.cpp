// The generator's numeric roll of a shape against a copy of the shape rolled in the scene: the
// same cells, bit for bit, for every authored kind and sequence.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "board_fixture.h"
#include "generation/generation_content.h"
#include "generation/seed_random.h"
#include "platform/app_paths.h"
#include "platform/math/mathf.h"

namespace brevant::test {
namespace {

struct Rolled {
  std::vector<Vector3> path, hpath, bridge;
  Vector3 next;
  int par = 0;
  int draws = 0;
};

// Hole generation's roll as the scene does it: a copy of the template dropped at `start`, rolled
// with the play code's instant roll, then freed.
Rolled RollSceneCopy(Scene& scene, const Shape& shape, const ShapeUnfoldSequence& q, Vector3 start,
                     SeedRandom seed) {
  Rolled r;
  GameObject* copy =
      scene.Instantiate(shape.gameObject(), {start.x, 0, start.z}, Quaternion::Identity());
  copy->transform().SetLocalScale(Vector3::One());
  Shape& w = *copy->GetComponent<Shape>();
  const float half = w._collider->bounds().extents.y;
  copy->transform().Translate(Vector3{0, half, 0} + w.GetPlacementOffset(0));
  for (const Transform* c : w.GetSideFromFace(FaceType::Bottom)->placement)
    r.bridge.push_back({RoundHalfEven(c->position().x), 0, c->position().z});
  for (ShapeMoveDirection d : q.directions) {
    w.SimulateUnfold(d);
    r.par += static_cast<int>(w.lastDetatched.size());
    for (const Transform* f : w.lastDetatched) {
      r.path.push_back({f->position().x, 0, f->position().z});
      r.hpath.push_back(r.path.back());
    }
  }
  const int n = static_cast<int>(w.lastDetatched.size());
  const Vector3 at = w.lastDetatched[static_cast<size_t>(seed.GetRandom(0, n))]->position();
  r.next = {RoundHalfEven(at.x), at.y, RoundHalfEven(at.z)};
  r.draws = seed.uses;
  w.CleanupShape();
  scene.DestroyImmediate(copy);
  return r;
}

Rolled RollModel(const Shape& shape, const ShapeUnfoldSequence& q, Vector3 start, SeedRandom seed) {
  Rolled r;
  r.next = shape.Simulate(q, start, seed, r.par, r.hpath, r.path, r.bridge);
  r.draws = seed.uses;
  return r;
}

// Equal bits, so -0 and 0 or two nearly equal roundings tell apart.
std::string Bits(Vector3 v) {
  return std::to_string(std::bit_cast<std::uint32_t>(v.x)) + "," +
         std::to_string(std::bit_cast<std::uint32_t>(v.y)) + "," +
         std::to_string(std::bit_cast<std::uint32_t>(v.z));
}
std::vector<std::string> Bits(const std::vector<Vector3>& vs) {
  std::vector<std::string> out;
  for (Vector3 v : vs) out.push_back(Bits(v));
  return out;
}

void ExpectSameRoll(Scene& scene, const Shape& shape, const ShapeUnfoldSequence& q, Vector3 start,
                    const std::string& what) {
  const Rolled want = RollSceneCopy(scene, shape, q, start, SeedRandom(11));
  const Rolled got = RollModel(shape, q, start, SeedRandom(11));
  EXPECT_EQ(Bits(got.path), Bits(want.path)) << what;
  EXPECT_EQ(Bits(got.hpath), Bits(want.hpath)) << what;
  EXPECT_EQ(Bits(got.bridge), Bits(want.bridge)) << what;
  EXPECT_EQ(Bits(got.next), Bits(want.next)) << what;
  EXPECT_EQ(got.par, want.par) << what;
  EXPECT_EQ(got.draws, want.draws) << what;
}

// Starts as holes chain them: whole cells, and the last laid face's cell of an earlier shape,
// whose coordinates carry the roundings of the rolls that laid it.
const Vector3 kStarts[] = {{0, 0, 0},
                           {3, kLaidFaceHeight, 4},
                           {2.9999998f, 0.00999999f, -3.0000002f},
                           {-17.000002f, 0, 24}};

TEST(ShapeRollModel, LaysTheCellsOfASceneCopyBitForBitForEveryKindAndSequence) {
  Board b;
  MakeOpenGround(b.scene);
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  ASSERT_TRUE(defs);
  auto generation = LoadGenerationContent(AppPaths::Content("generation.json"));
  ASSERT_TRUE(generation);
  int compared = 0;
  for (const ShapeDefinition& d : *defs) {
    const Shape* shape = BuildShapeTemplate(b.scene, d, b.materials);
    std::vector<ShapeUnfoldSequence> sequences = shape->unfoldSequences;
    for (const std::vector<ShapeUnfoldSequence>* list :
         {&shape->genericSequences, &std::as_const(generation->unfoldSequences)})
      sequences.insert(sequences.end(), list->begin(), list->end());
    for (size_t i = 0; i < sequences.size(); ++i)
      for (Vector3 start : kStarts) {
        ExpectSameRoll(b.scene, *shape, sequences[i], start,
                       std::string(ToString(d.shapeType)) + " sequence " + std::to_string(i) +
                           " from " + Bits(start));
        ++compared;
      }
  }
  EXPECT_GT(compared, 100);
}

TEST(ShapeRollModel, PlaceholderFacesCountAsLaidWithoutLeavingTheShape) {
  Board b;
  MakeOpenGround(b.scene);
  // An L of three cubes whose sides each have a face named a placeholder, and one whose sides
  // each have a face that starts hidden (which the copy names a placeholder when enabled).
  Shape* named = b.Template({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  Shape* hidden = b.Template({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  for (Side& side : named->sides) side.detachFaces.back()->gameObject().name = "Face HIDE";
  for (Side& side : hidden->sides) {
    side.detachFaces.back()->gameObject().SetActive(false);
    side.placeholdersNamed = false;
  }
  const ShapeUnfoldSequence q{{ShapeMoveDirection::Back, ShapeMoveDirection::Back,
                               ShapeMoveDirection::Left, ShapeMoveDirection::Left,
                               ShapeMoveDirection::Forward}};
  for (const Shape* s : {named, hidden})
    for (Vector3 start : kStarts) ExpectSameRoll(b.scene, *s, q, start, Bits(start));
}

}  // namespace
}  // namespace brevant::test
