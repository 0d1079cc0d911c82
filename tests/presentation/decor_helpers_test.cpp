// The floating score label (placement at a fixed height, fades at one per second) and the
// spinning helper.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless_driver.h"
#include "platform/math/quaternion.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "presentation/spin_object.h"
#include "presentation/text_mesh_update.h"

namespace brevant {
namespace {

struct LabelFixture : ::testing::Test {
  Scene scene;
  HeadlessDriver driver{scene, 0.1f};
  GameObject* followed = scene.CreateObject("shape");
  GameObject* labelObject = scene.CreateObject("label");
  TextMeshUpdate* label = labelObject->AddComponent<TextMeshUpdate>();
  void SetUp() override {
    label->uiText = labelObject->AddComponent<Text>();
    label->_transform = &labelObject->transform();
    label->target = &followed->transform();
    label->offset = {0.5f, 2, -1};
    followed->transform().SetPosition({3, 7, 4});
  }
  float Alpha() const { return label->uiText->color.a; }
};

TEST_F(LabelFixture, FadesAtOneASecondFromItsStartTowardsTheAskedAlpha) {
  struct Case {
    bool flash;
    float alpha;
    float at0, after5Frames, after10Frames;  // 0, 0.5 and 1 s
  };
  // A flash starts opaque, no flash starts clear; either way the alpha moves 1 a second and
  // stops exactly on the asked value.
  for (Case c : {Case{true, 0, 1, 0.5f, 0}, Case{false, 1, 0, 0.5f, 1},
                 Case{true, 0.8f, 1, 0.8f, 0.8f}, Case{false, 0.3f, 0, 0.3f, 0.3f}}) {
    label->ShowScore("+3", 40, c.alpha, c.flash);
    EXPECT_TRUE(labelObject->activeSelf());
    EXPECT_EQ(label->uiText->text, "+3");
    EXPECT_FLOAT_EQ(Alpha(), c.at0);
    driver.Advance(5);
    EXPECT_NEAR(Alpha(), c.after5Frames, 1e-5f) << c.flash << " " << c.alpha;
    driver.Advance(5);
    EXPECT_FLOAT_EQ(Alpha(), c.after10Frames);
    EXPECT_FALSE(label->fading());
    Color c0 = label->uiText->color;
    EXPECT_EQ(c0.r + c0.g + c0.b, 3.0f) << "white throughout";
  }
}

TEST_F(LabelFixture, FloatsAtAFixedHeightOverItsTargetAndClears) {
  label->ShowScoreColor("10", 40, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(labelObject->transform().position(), Vector3(3.5f, 2, 3));
  EXPECT_FLOAT_EQ(Alpha(), 0.5f);
  EXPECT_FALSE(label->fading());
  // It follows the target across the board, not up and down.
  followed->transform().SetPosition({-2, 30, 8});
  driver.Advance(1);
  EXPECT_EQ(labelObject->transform().position(), Vector3(-1.5f, 2, 7));
  label->Clear();
  EXPECT_EQ(label->uiText->text, "");
  EXPECT_FALSE(labelObject->activeSelf());
}

TEST(SpinObject, TurnsItsSpeedInTurnsASecondAroundTheVerticalAxis) {
  for (float speed : {1.0f, 0.5f, -2.0f}) {
    Scene scene;
    HeadlessDriver driver{scene, 0.05f};
    auto* spin = scene.CreateObject("spinner")->AddComponent<SpinObject>();
    spin->speed = speed;
    driver.Advance(5);  // a quarter of a second
    Vector3 forward = spin->transform().localRotation() * Vector3::Forward();
    float degrees = 0.25f * speed * 360.0f;
    float radians = degrees * 3.14159265f / 180.0f;
    EXPECT_NEAR(forward.x, std::sin(radians), 1e-4f) << speed;
    EXPECT_NEAR(forward.z, std::cos(radians), 1e-4f) << speed;
    EXPECT_NEAR(forward.y, 0, 1e-5f);
    EXPECT_NEAR(spin->time, 0.25f * speed, 1e-5f);
  }
}

}  // namespace
}  // namespace brevant
