// Ray casts: nearest hit first, layer masks, triggers and rotated boxes.
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// Casts rays into a small scene of boxes and checks which collider answers, and where. Box makes
// an object with a collider at a given place and layer, and the tests then resize, turn, reparent,
// disable or destroy it before casting again. The physics therefore has to keep up with changes
// made through transforms, components and objects. Each test gets a fresh fixture, so its scene
// starts without boxes from another test.
struct RayFixture : ::testing::Test {
  Scene scene;
  BoxCollider* Box(const std::string& name, Vector3 pos, int layer, bool trigger = false) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition(pos);
    o->layer = layer;
    auto* c = o->AddComponent<BoxCollider>();
    c->isTrigger = trigger;
    return c;
  }
};

TEST_F(RayFixture, NearestHitWinsWhateverTheOrderOfCreation) {
  Box("ground", {0, -0.5f, 0}, 10);
  Box("tile", {0, 0.05f, 0}, 8)->size = {1, 0.1f, 1};
  // The tile's top is at 0.05 + 0.05 = 0.1, so a ray from y = 1 meets it after 0.9, before the
  // ground's top at 0.
  auto hit = scene.physics().Raycast({0, 1, 0}, Vector3::Down(), 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().name, "tile");
  EXPECT_NEAR(hit->distance, 0.9f, 1e-5f);
  EXPECT_NEAR(hit->point.y, 0.1f, 1e-5f);
  // The normal points out of the face that was hit, here back up against the ray.
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
}

TEST_F(RayFixture, MasksTriggersAndLengthFilterHits) {
  Box("trigger", {0, 0.5f, 0}, 8, true);
  Box("ground", {0, -0.5f, 0}, 10);
  LayerMask groundOnly = Layers::Bit(10);
  EXPECT_EQ(scene.physics().Raycast({0, 2, 0}, Vector3::Down(), 5, groundOnly)->gameObject().name,
            "ground");
  EXPECT_EQ(scene.physics().Raycast({0, 2, 0}, Vector3::Down(), 5)->gameObject().name, "trigger");
  EXPECT_EQ(scene.physics()
                .Raycast({0, 2, 0}, Vector3::Down(), 5, kAllLayers, QueryTriggerInteraction::Ignore)
                ->gameObject()
                .name,
            "ground");
  EXPECT_FALSE(scene.physics().Raycast({0, 2, 0}, Vector3::Down(), 0.9f));
  EXPECT_FALSE(scene.physics().Raycast({3, 2, 0}, Vector3::Down(), 5));
}

TEST_F(RayFixture, DisabledAndInactiveCollidersAreNotHit) {
  BoxCollider* a = Box("a", {0, 0, 0}, 0);
  a->SetEnabled(false);
  EXPECT_FALSE(scene.physics().Raycast({0, 2, 0}, Vector3::Down(), 5));
  a->SetEnabled(true);
  // The collider itself is still enabled here; an inactive object is enough to hide it from rays.
  a->gameObject().SetActive(false);
  EXPECT_FALSE(scene.physics().Raycast({0, 2, 0}, Vector3::Down(), 5));
  a->gameObject().SetActive(true);
  EXPECT_TRUE(scene.physics().Raycast({0, 2, 0}, Vector3::Down(), 5));
}

TEST_F(RayFixture, RotatedAndScaledBoxesAreHitWhereTheyAre) {
  BoxCollider* c = Box("slab", {0, 0, 0}, 0);
  c->size = {4, 0.2f, 1};
  c->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // the long side now runs along z
  // Half of the length 4 is 2, so z = 1.8 is inside, while along x the slab now reaches only 0.5.
  EXPECT_TRUE(scene.physics().Raycast({0, 2, 1.8f}, Vector3::Down(), 5));
  EXPECT_FALSE(scene.physics().Raycast({1.8f, 2, 0}, Vector3::Down(), 5));
  // These bounds are in world axes, so the turn swaps the x and z extents.
  Bounds b = c->bounds();
  EXPECT_NEAR(b.extents.z, 2.0f, 1e-5f);
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
  // Scale acts along the box's own axes before the turn. Its local z, now 2 long, lies along world
  // x and reaches 1, so x = 0.9 hits where 0.5 was the limit before.
  c->transform().SetLocalScale({1, 1, 2});
  EXPECT_TRUE(scene.physics().Raycast({0.9f, 2, 0}, Vector3::Down(), 5));
}

TEST_F(RayFixture, CollidersFollowTheirObjectsAndParents) {
  GameObject* hole = scene.CreateObject("hole");
  BoxCollider* tile = Box("tile", {0, -0.5f, 0}, 10);
  tile->transform().SetParent(&hole->transform(), true);
  EXPECT_TRUE(scene.physics().Raycast({0, 1, 0}, Vector3::Down(), 3));
  // No call is made on the tile or its collider, so the physics must pick up the move through the
  // parent.
  hole->transform().SetPosition({20, 0, -7});  // only the parent moves
  EXPECT_FALSE(scene.physics().Raycast({0, 1, 0}, Vector3::Down(), 3));
  auto hit = scene.physics().Raycast({20, 1, -7}, Vector3::Down(), 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, tile);
  // A local x of 3 under a parent at 20 puts the tile at world x = 23.
  tile->transform().SetLocalPosition({3, -0.5f, 0});
  EXPECT_TRUE(scene.physics().Raycast({23, 1, -7}, Vector3::Down(), 3));
  Destroy(&tile->gameObject());
  // Destroy only marks the object; the step carries out the removal, so the cast has to come after
  // it.
  scene.Step(0.1f);
  EXPECT_FALSE(scene.physics().Raycast({23, 1, -7}, Vector3::Down(), 3));
}

TEST_F(RayFixture, LargeCollidersAndLongRaysAreStillHit) {
  BoxCollider* grid = Box("grid", {0, -1, 0}, 10);
  grid->size = {500, 0.5f, 500};
  // The slanted ray below runs at y = 0, above the grid's top at -0.75, and meets this box at
  // (149.5, 0, 149.5), about 211 units out.
  BoxCollider* far = Box("far", {150, 0, 150}, 0);
  EXPECT_EQ(scene.physics().Raycast({-200, 1, 200}, Vector3::Down(), 3)->gameObject().name, "grid");
  // A long slanted ray crosses many cells and still finds the box at its end.
  auto hit = scene.physics().Raycast({0, 0, 0}, Vector3{1, 0, 1}, 1000, Layers::Bit(0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, far);
}

TEST_F(RayFixture, RaysOnCellBordersFindTheBoxesTheyTouch) {
  // Unit tiles side by side fill one grid cell each; a ray along a shared edge touches both at
  // one distance, and the earlier-made one wins the tie.
  Box("west", {5, -0.5f, 0}, 10);
  Box("east", {6, -0.5f, 0}, 10);
  Box("far", {20003, -0.5f, 20003}, 10);  // where floats are coarse
  const struct {
    Vector3 from;
    const char* hit;  // null: no hit
  } cases[] = {
      {{5, 1, 0}, "west"},       {{5.4999f, 1, 0}, "west"},  {{5.5f, 1, 0}, "west"},
      {{5.5001f, 1, 0}, "east"}, {{6.5f, 1, 0}, "east"},     {{6.5002f, 1, 0}, nullptr},
      {{4.5f, 1, 0.5f}, "west"}, {{5, 1, 0.5002f}, nullptr}, {{20003.5f, 1, 20002.5f}, "far"},
  };
  for (const auto& c : cases) {
    auto hit = scene.physics().Raycast(c.from, Vector3::Down(), 3);
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.from.x << ", " << c.from.z << " hit " << hit->gameObject().name;
      continue;
    }
    ASSERT_TRUE(hit) << c.from.x << ", " << c.from.z;
    EXPECT_EQ(hit->gameObject().name, c.hit) << c.from.x << ", " << c.from.z;
  }
}

TEST_F(RayFixture, CollidersLeavingAndComingBackKeepTheRestFindable) {
  // Switching colliders off and on moves entries about inside the physics; every ray still
  // finds what stands under it, and only that.
  std::vector<BoxCollider*> row;
  for (int x = 0; x < 12; ++x)
    row.push_back(Box("tile" + std::to_string(x), {float(x), -0.5f, 0}, 10));
  for (int x : {0, 5, 11, 3}) row[static_cast<size_t>(x)]->SetEnabled(false);
  row[5]->SetEnabled(true);
  for (int x = 0; x < 12; ++x) {
    auto hit = scene.physics().Raycast({float(x), 1, 0}, Vector3::Down(), 3);
    bool off = x == 0 || x == 11 || x == 3;
    EXPECT_EQ(static_cast<bool>(hit), !off) << x;
    if (hit) {
      EXPECT_EQ(hit->collider, row[static_cast<size_t>(x)]) << x;
    }
  }
  EXPECT_EQ(scene.physics().ColliderCount(), 9u);
}

}  // namespace
}  // namespace brevant
