// UI over the 3D scene: a floating score fades to its alpha and shrinks as the camera zooms out.
#include "ui/widgets/ui_world_pins.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_driver.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant {
namespace {

struct PinScene {
  Scene scene;
  HeadlessDriver driver{scene};
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  PinScene() {
    Camera::SetScreenSize(1080, 1920);  // twice the layout's size: canvas units are two pixels
    GameObject* cam = scene.CreateObject("Camera");
    cam->transform().SetRotation(Quaternion::LookRotation({6, -7, 6}));
    cam->transform().SetPosition(Vector3{-6, 7, -6}.Normalized() * 40);
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9;
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }
  ~PinScene() { Camera::SetScreenSize(540, 960); }
  RectTransform* Rect(const char* name) {
    GameObject* o = scene.CreateObject(name, &canvas->transform());
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = {0.3f, 0.7f};  // anywhere: the pin works from the screen point
    r->sizeDelta = {40, 40};
    return r;
  }
  Vector2 PivotOnScreen(const RectTransform& r) const {
    ::brevant::Rect s = r.ScreenRect();
    return {s.x + s.width * r.pivot.x, s.y + s.height * r.pivot.y};
  }
  Vector2 Projected(Vector3 w) const {
    Vector3 s = camera->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
};

TEST(UITextPosition, AScoreFadesToItsAlphaAndShrinksWhenTheCameraZoomsOut) {
  PinScene ps;
  RectTransform* rect = ps.Rect("Score");
  auto* text = rect->gameObject().AddComponent<Text>();
  auto* score = rect->gameObject().AddComponent<UITextPosition>();
  score->_camera = ps.camera;
  score->_rect = rect;
  score->uiText = text;
  ps.camera->orthographicSize = 8;  // the size at which a score keeps its full scale
  score->ShowScore({1, 0, 1}, "+3", 30, 0.4f, true);
  EXPECT_EQ(text->text, "+3");
  EXPECT_EQ(text->fontSize, 30);
  EXPECT_FLOAT_EQ(text->color.a, 1);  // a flash starts fully shown
  ps.driver.AdvanceSeconds(1.1);
  EXPECT_NEAR(text->color.a, 0.4f, 1e-4);
  Vector2 at = ps.PivotOnScreen(*rect), expected = ps.Projected({1, 0, 1});
  EXPECT_NEAR(at.x, expected.x, 0.5f);
  EXPECT_NEAR(at.y, expected.y, 0.5f);
  EXPECT_NEAR(rect->transform().localScale().x, 1, 1e-3);
  ps.camera->orthographicSize = 20;
  ps.driver.AdvanceSeconds(6);
  EXPECT_LT(rect->transform().localScale().x, 0.95f);
  EXPECT_GE(rect->transform().localScale().x, 0.7f);
}

}  // namespace
}  // namespace brevant
