// The look of faces: a laid face covers its tile though the rules shrink it to 0.4; a face on a
// shape, or taken back by undo, keeps the size of a cube's face.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"
#include "puzzle/face_look.h"

namespace brevant::test {
namespace {

// The look spans `tiles` both ways: the larger two sides of its world box (on the ground, or
// across its face on the shape).
void ExpectSpans(const Renderer& r, float tiles) {
  Vector3 size = r.bounds().size();
  float a = std::max({size.x, size.y, size.z}), c = std::min({size.x, size.y, size.z});
  float b = size.x + size.y + size.z - a - c;
  EXPECT_NEAR(a, tiles, 0.01f);
  EXPECT_NEAR(b, tiles, 0.01f);
}

TEST(LaidFaceLook, TheLookSizeFollowsTheFaceScale) {
  struct Case {
    float faceScale, lookSizeInTiles;
  };
  // Laid (0.4 and below): 0.92 of a tile; on a shape (0.95 and up): the face itself; between, a
  // steady glide, so the shrink never makes a face flicker bigger or smaller.
  for (Case c : {Case{0.4f, 0.92f}, Case{0.2f, 0.92f}, Case{0.95f, 0.95f}, Case{1.0f, 1.0f},
                 Case{0.675f, 0.935f}}) {
    SCOPED_TRACE(c.faceScale);
    EXPECT_NEAR(c.faceScale * FaceLook::MeshScale(c.faceScale), c.lookSizeInTiles, 1e-5f);
  }
}

TEST(LaidFaceLook, LaidFacesCoverTheirTilesAndUndoneOnesFitTheShapeAgain) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  Shape* s = b.Dropped({{0, 0, 0}, {1, 0, 0}}, 0, 0);
  ASSERT_TRUE(s->Unfold(ShapeMoveDirection::Left, 0.2f));
  b.Seconds(1);
  ASSERT_EQ(b.lm->placedItemsAllRenderers.size(), 3u);  // the footprint's two faces and one roll's
  for (Renderer* r : b.lm->placedItemsAllRenderers) {
    ExpectSpans(*r, 0.92f);
    EXPECT_LT(r->bounds().size().y, 0.01f);                   // flat on the land
    EXPECT_NEAR(r->transform().localScale().x, 0.4f, 1e-4f);  // the rules' own scale stays
  }
  // Faces still on the shape are a cube's faces.
  int attached = 0;
  for (const Side& side : s->sides)
    if (side.attached)
      for (Renderer* r : side.detachRenderers) {
        ExpectSpans(*r, 0.95f);
        ++attached;
      }
  EXPECT_GT(attached, 0);

  // Undo takes the roll's face back onto the shape at 0.95.
  b.lm->Undo();
  b.Seconds(1.5f);
  ASSERT_EQ(b.lm->placedItemsAllRenderers.size(), 2u);
  for (const Side& side : s->sides)
    if (side.face == FaceType::Left) {
      ASSERT_TRUE(side.attached);
      for (Renderer* r : side.detachRenderers) ExpectSpans(*r, 0.95f);
    }
}

}  // namespace
}  // namespace brevant::test
