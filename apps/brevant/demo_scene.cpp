// The demonstration board: a 7 x 7 patch of tiles with start and end tiles, three cubes, the
// diagonal board camera, the background gradient, puffs over the end tile and a title line.
#include "demo_scene.h"

#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant {
namespace {

// BuildDemoScene fills the given scene with a camera rig, a board and a title, each made by its
// own builder. Two small components then act on every Update: FitBackground rescales the gradient
// quad and DemoPuffs emits particles on a timer. Both use a raw pointer, to the camera or the
// emitter, without testing it, so the builders set it as soon as the component is added. The
// board's layout and colours come from DemoLayout.
constexpr Color kGradientTop{0.55f, 0.76f, 0.88f};
// Serves both as the camera's background colour and as the gradient material's second colour, so a
// change here moves the two together.
constexpr Color kGradientBottom{0.97f, 0.90f, 0.82f};
constexpr Color kTitleColor{0.16f, 0.22f, 0.32f};
constexpr float kBackgroundDistance = 60;  // behind the board, well inside the far plane

// Keeps the background quad filling the camera's view whatever the window's shape.
class FitBackground : public ComponentOf<FitBackground> {
 public:
  Camera* camera = nullptr;
  void Update() override {
    // orthographicSize is half the height of the view. With a size of 5 and an aspect of 1.5 the
    // quad is scaled to 15 by 10.
    float h = 2 * camera->orthographicSize;
    transform().SetLocalScale({h * camera->aspect(), h, 1});
  }
};

// Lets a soft puff rise from the end tile now and then.
class DemoPuffs : public ComponentOf<DemoPuffs> {
 public:
  ParticleEmitter* emitter = nullptr;
  void Update() override {
    untilNext_ -= Time::deltaTime();
    if (untilNext_ > 0) return;
    // The wait is set afresh rather than added to, so a long frame yields one puff and not a
    // burst. Because untilNext_ starts at 0, the first Update with any time passed emits at once.
    untilNext_ = 0.35f;
    // Cycles through -0.16, -0.08, 0, 0.08 and 0.16. Added to x and subtracted from z, it spreads
    // the puffs along a diagonal of the tile.
    float drift = static_cast<float>(count_++ % 5) * 0.08f - 0.16f;
    emitter->Emit({DemoLayout::kEndTile + Vector3{drift, 0.2f, -drift}, {0, 0.9f, 0}, 0.45f, 1.6f,
                   Color::White().WithAlpha(0.8f)});
  }

 private:
  float untilNext_ = 0;
  int count_ = 0;
};

// The position is the centre of the box, so a caller that wants it to stand on a surface must add
// half its height.
GameObject* Box(Scene& scene, const char* name, Vector3 position, Vector3 scale, MaterialRef material,
                int layer) {
  GameObject* o = scene.CreateObject(name);
  o->layer = layer;
  o->transform().SetPosition(position);
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<Renderer>();
  r->mesh = Mesh::Box();
  r->sharedMaterial = std::move(material);
  return o;
}

void BuildBoard(Scene& scene) {
  int ground = Layers::NameToLayer("Ground"), shapes = Layers::NameToLayer("Shapes");
  // One material per kind, shared by all objects that use it: changing its colour later recolours
  // every one of them.
  auto groundMat = MakeMaterial("Ground", DemoLayout::kGroundColor);
  auto startMat = MakeMaterial("Start", DemoLayout::kStartColor);
  auto endMat = MakeMaterial("End", DemoLayout::kEndColor);
  auto cubeMat = MakeMaterial("Piece", DemoLayout::kCubeColor);
  // Tiles are thin slabs whose tops lie at y = 0, with a small gap between neighbours.
  for (int x = 0; x < DemoLayout::kGridSize; ++x) {
    for (int z = 0; z < DemoLayout::kGridSize; ++z) {
      Vector3 cell{static_cast<float>(x), 0, static_cast<float>(z)};
      // Cells have whole-number x and z and a y of 0, so the start and end tiles must lie on such
      // a cell to get their colours.
      MaterialRef m = cell == DemoLayout::kStartTile ? startMat
                      : cell == DemoLayout::kEndTile ? endMat
                                                     : groundMat;
      // A centre at -0.1 and a height of 0.2 put the top at 0, where the cubes below, raised by
      // 0.5, stand. A width of 0.94 leaves a gap of 0.06.
      Box(scene, "Tile", cell + Vector3{0, -0.1f, 0}, {0.94f, 0.2f, 0.94f}, m, ground);
    }
  }
  // A two-cube shape and a single cube standing on tiles.
  for (Vector3 cell : DemoLayout::kCubeCells)
    Box(scene, "Cube", cell + Vector3{0, 0.5f, 0}, {1, 1, 1}, cubeMat, shapes);

  GameObject* puffs = scene.CreateObject("Puffs");
  auto* emitter = puffs->AddComponent<ParticleEmitter>();
  emitter->sharedMaterial = MakeMaterial("Puff", Color::White(), "Particle");
  puffs->AddComponent<DemoPuffs>()->emitter = emitter;
}

// The camera hangs from two plain parents: the rig marks the point looked at and the shift holds
// the offset from it. Moving the rig thus pans the view without changing its angle.
void BuildCamera(Scene& scene) {
  GameObject* rig = scene.CreateObject("CamMove");
  rig->transform().SetPosition(DemoLayout::kRigPosition);
  GameObject* shift = scene.CreateObject("CamShift", &rig->transform());
  shift->transform().SetLocalPosition(DemoLayout::kCameraOffset);
  GameObject* camObject = scene.CreateObject("BoardCamera", &shift->transform());
  // Looks back along the offset, from the camera towards the rig. An offset of (3, 4, 3) would
  // give the direction (-3, -4, -3).
  camObject->transform().SetRotation(Quaternion::LookRotation(-DemoLayout::kCameraOffset));
  auto* camera = camObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = DemoLayout::kOrthographicSize;
  camera->backgroundColor = kGradientBottom;

  GameObject* background = scene.CreateObject("CamMesh", &camObject->transform());
  background->layer = Layers::NameToLayer("Background");
  // Measured in the camera's own space, so the quad stays straight ahead of it however the rig
  // moves. In an orthographic view the distance does not alter its apparent size.
  background->transform().SetLocalPosition({0, 0, kBackgroundDistance});
  auto* r = background->AddComponent<Renderer>();
  r->mesh = Mesh::Quad();
  r->sharedMaterial = MakeMaterial("Gradient", kGradientTop, "Gradient");
  r->sharedMaterial->SetColor("_FogColor", kGradientBottom);
  background->AddComponent<FitBackground>()->camera = camera;
}

void BuildTitle(Scene& scene) {
  GameObject* canvasObject = scene.CreateObject("Canvas");
  canvasObject->layer = Layers::NameToLayer("UI");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<RectTransform>();

  GameObject* title = scene.CreateObject("Title", &canvasObject->transform());
  auto* rect = title->AddComponent<RectTransform>();
  // Anchored to both ends of the top edge, the title takes its width from the canvas: a sizeDelta
  // of -40 leaves 20 free on each side, while 60 is the full height.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, -48};
  rect->sizeDelta = {-40, 60};
  auto* text = title->AddComponent<Text>();
  text->text = "BREVANT";
  text->fontSize = 44;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = kTitleColor;

  GameObject* line = scene.CreateObject("Subtitle", &canvasObject->transform());
  auto* lineRect = line->AddComponent<RectTransform>();
  lineRect->anchorMin = rect->anchorMin;
  lineRect->anchorMax = rect->anchorMax;
  lineRect->pivot = rect->pivot;
  // The title starts 48 below the top and is 60 high, so 108 puts this line directly beneath it.
  // Changing either number means changing this one.
  lineRect->anchoredPosition = {0, -108};
  lineRect->sizeDelta = {-40, 40};
  auto* lineText = line->AddComponent<Text>();
  // The two colours are written into the text itself, so a change to kStartColor or kEndColor does
  // not reach them.
  lineText->text = "Roll shapes from the <color=#3f9a47>start</color> to the <color=#d9534f>end</color>";
  lineText->fontSize = 22;
  lineText->alignment = TextAnchor::MiddleCenter;
  lineText->color = kTitleColor;
}

}  // namespace

// The builders share nothing but the scene, so their order decides only the order in which objects
// are created.
void BuildDemoScene(Scene& scene) {
  BuildCamera(scene);
  BuildBoard(scene);
  BuildTitle(scene);
}

}  // namespace brevant
