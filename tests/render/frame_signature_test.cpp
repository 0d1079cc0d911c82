// The frame signature the desktop loop keeps still frames by: equal while nothing that shows
// changes, different for each kind of change a picture can have.
#include "platform/render/frame_signature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace brevant {
namespace {

// A camera over a box, a particle emitter and a canvas with a picture and a label.
struct SmallScene {
  Scene scene;
  Camera* camera;
  Renderer* box;
  ParticleEmitter* puffs;
  Image* picture;
  Text* label;
  CanvasGroup* group;
  GameObject* panel;

  SmallScene() {
    Camera::SetScreenSize(540, 960);
    camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -10});
    GameObject* b = scene.CreateObject("Box");
    box = b->AddComponent<Renderer>();
    box->mesh = Mesh::Box();
    box->sharedMaterial = MakeMaterial("Box", Color{0.2f, 0.4f, 0.6f});
    puffs = scene.CreateObject("Puffs")->AddComponent<ParticleEmitter>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    panel = scene.CreateObject("Panel", &canvas->transform());
    panel->AddComponent<RectTransform>()->sizeDelta = {200, 100};
    group = panel->AddComponent<CanvasGroup>();
    picture = panel->AddComponent<Image>();
    GameObject* text = scene.CreateObject("Label", &panel->transform());
    text->AddComponent<RectTransform>()->sizeDelta = {180, 40};
    label = text->AddComponent<Text>();
    label->text = "Hole 2";
  }
  std::optional<std::uint64_t> Signature() const { return FrameSignature(scene, 540, 960); }
};

TEST(FrameSignature, StaysTheSameWhileNothingThatShowsChanges) {
  SmallScene s;
  const auto first = s.Signature();
  ASSERT_TRUE(first);
  EXPECT_EQ(s.Signature(), first);
  // Setting a value to what it already is changes nothing on the screen.
  s.box->transform().SetPosition(s.box->transform().position());
  s.label->text = std::string("Hole ") + "2";
  EXPECT_EQ(s.Signature(), first);
  // Nor does what no camera or canvas draws: an inactive object.
  GameObject* hidden = s.scene.CreateObject("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Renderer>()->mesh = Mesh::Box();
  EXPECT_EQ(s.Signature(), first);
  // The same scene in a window of another shape is another picture.
  EXPECT_NE(FrameSignature(s.scene, 960, 540), first);
}

TEST(FrameSignature, EveryKindOfVisibleChangeChangesIt) {
  struct Case {
    const char* what;
    std::function<void(SmallScene&)> change;
  } cases[] = {
      {"the camera glides",
       [](SmallScene& s) {
         s.camera->transform().SetPosition({0, 0.001f, -10});
       }},
      {"the camera zooms", [](SmallScene& s) { s.camera->orthographicSize += 0.01f; }},
      {"the sky's colour", [](SmallScene& s) { s.camera->backgroundColor = Color::White(); }},
      {"a shape rolls",
       [](SmallScene& s) { s.box->transform().SetLocalRotation(Quaternion::Euler(0, 0, 1)); }},
      {"a marker pulses",
       [](SmallScene& s) {
         s.box->transform().SetLocalScale({1.01f, 1, 1});
       }},
      {"a material fades",
       [](SmallScene& s) {
         s.box->sharedMaterial->SetColor(Color{0.2f, 0.4f, 0.6f, 0.5f});
       }},
      {"a float property",
       [](SmallScene& s) { s.box->sharedMaterial->SetFloat("_DoubleSided", 1); }},
      {"a renderer is hidden", [](SmallScene& s) { s.box->gameObject().SetActive(false); }},
      {"a puff is emitted", [](SmallScene& s) { s.puffs->Emit({}); }},
      {"a panel fades", [](SmallScene& s) { s.group->alpha = 0.9f; }},
      {"a panel slides",
       [](SmallScene& s) { s.panel->GetComponent<RectTransform>()->anchoredPosition.x = 1; }},
      {"a picture's tint",
       [](SmallScene& s) {
         s.picture->color = Color{1, 1, 1, 0.5f};
       }},
      {"a text changes", [](SmallScene& s) { s.label->text = "Hole 3"; }},
      {"a text's colour", [](SmallScene& s) { s.label->color = Color::Black(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallScene s;
    const auto before = s.Signature();
    c.change(s);
    const auto after = s.Signature();
    ASSERT_TRUE(before && after);
    EXPECT_NE(*before, *after);
  }
}

TEST(FrameSignature, APictureReadBackFromACameraIsNeverTakenAsStill) {
  SmallScene s;
  GameObject* preview = s.scene.CreateObject("Preview", &s.panel->transform());
  preview->AddComponent<RectTransform>();
  auto* raw = preview->AddComponent<RawImage>();
  EXPECT_TRUE(s.Signature()) << "an empty raw image shows nothing";
  raw->texture = std::make_shared<RenderTexture>(16, 16);
  EXPECT_FALSE(s.Signature());
}

}  // namespace
}  // namespace brevant
