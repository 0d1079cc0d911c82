// Tweens: end values, ease curves, completion, cancelling, and time scaling.
#include <gtest/gtest.h>

#include "platform/headless/headless_driver.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"

namespace brevant {
namespace {

// Both ends are checked for each listed curve, since a tween that leaves 0 or misses 1 would jump
// at its start or finish.
TEST(Ease, CurvesHaveTheirShapes) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBounce}) {
    EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  // The two halves mirror each other: 2 * 0.25² = 0.125 on the way in, and 1 - 2 * 0.25² = 0.875
  // on the way out.
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
  // A bounce touches 1 at its bounces before it settles.
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
  // Halfway lies between two bounces, so the value has dropped below 1 again after touching it at
  // 1 / 2.75.
  EXPECT_LT(Evaluate(Ease::OutBounce, 0.5f), 1.0f);
}

// The scene is declared first because the driver holds on to it and the object is created from it.
// Each driver frame lasts 0.1 s, which the frame counts in the tests rely on.
struct TweenFixture : ::testing::Test {
  Scene scene;
  HeadlessDriver driver{scene, 0.1f};
  GameObject* obj = scene.CreateObject("o");
};

TEST_F(TweenFixture, EndsExactlyOnTheTargetAndCallsBack) {
  int done = 0;
  Tween::Move(*obj, {1, 2, 3}, 0.35f).SetEase(Ease::OutQuad).OnComplete([&] { ++done; });
  // Three frames make 0.3 s, still short of 0.35 s; the fourth reaches 0.4 s and passes the end.
  driver.Advance(3);
  EXPECT_LT(obj->transform().position().x, 1.0f);
  EXPECT_EQ(done, 0);
  driver.Advance(1);
  // The comparison is exact, so the last frame must land on the target itself even though it
  // overshoots the duration.
  EXPECT_TRUE(obj->transform().position().Identical({1, 2, 3}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tween::IsTweening(*obj));
}

TEST_F(TweenFixture, FollowsTheEaseOnTheWay) {
  obj->transform().SetLocalScale({0, 0, 0});
  Tween::Scale(*obj, {1, 1, 1}, 1.0f).SetEase(Ease::InQuad);
  // Half of the one second has passed, and 0.5² gives a scale of 0.25.
  driver.Advance(5);
  EXPECT_NEAR(obj->transform().localScale().x, 0.25f, 1e-4f);
}

TEST_F(TweenFixture, CancelStopsWhereItIsWithoutCallback) {
  bool called = false;
  Tween::MoveLocal(*obj, {10, 0, 0}, 1.0f).OnComplete([&] { called = true; });
  driver.Advance(5);
  Tween::Cancel(*obj);
  float x = obj->transform().localPosition().x;
  // Ten more frames would carry the tween well past its full second, so a tween that was still
  // alive would both move the object and call back.
  driver.Advance(10);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, x);
  EXPECT_FALSE(called);
}

TEST_F(TweenFixture, ScaledTweensPauseWithTimeAndUnscaledOnesDoNot) {
  GameObject* other = scene.CreateObject("u");
  scene.time().timeScale = 0;
  Tween::Move(*obj, {1, 0, 0}, 0.5f);
  Tween::Move(*other, {1, 0, 0}, 0.5f).SetUnscaled();
  // Five frames are 0.5 s of real time, the whole duration, so the unscaled tween finishes while
  // the scaled one has not left its start.
  driver.Advance(5);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 0);
  EXPECT_FLOAT_EQ(other->transform().position().x, 1);
}

TEST_F(TweenFixture, MaterialColourAndRendererAlpha) {
  auto mat = MakeMaterial("m", Color(1, 0, 0, 1));
  mat->SetColor("_TintColor", Color(0, 0, 0, 0));
  Tween::MaterialColor(*mat, "_TintColor", Color(0, 1, 0, 1), 0.2f);
  auto* r = obj->AddComponent<Renderer>();
  // The alpha tween is given the object but reaches the material through its renderer, so both
  // tweens here work on the same material, one on a named colour and one on its main colour.
  r->sharedMaterial = mat;
  Tween::Alpha(*obj, 0.25f, 0.2f);
  driver.Advance(2);
  EXPECT_EQ(mat->GetColor("_TintColor"), Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(mat->color().a, 0.25f);
  // Red keeps its starting value, which shows that the alpha tween changes the alpha channel
  // alone.
  EXPECT_FLOAT_EQ(mat->color().r, 1);
}

TEST_F(TweenFixture, DestroyedTargetsLoseTheirTweens) {
  Tween::Move(*obj, {1, 0, 0}, 1.0f);
  EXPECT_EQ(scene.tweens().Count(), 1u);
  Destroy(obj);
  // The count is read after a frame has run, so the tween need not be gone the moment the object
  // is destroyed.
  driver.Advance(1);
  EXPECT_EQ(scene.tweens().Count(), 0u);
}

}  // namespace
}  // namespace brevant
