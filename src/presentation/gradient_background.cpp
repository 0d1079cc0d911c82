// Building the sky gradient's camera and plane.
#include "presentation/gradient_background.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "presentation/color_palette.h"

namespace brevant {
namespace {

// A plane one unit ahead of a camera at the origin, as tall as a 60° view (tan 30° = 0.577) and
// far wider than any screen; its top edge takes the top colour.
MeshRef GradientPlaneMesh() {
  auto m = std::make_shared<Mesh>();
  m->name = "Gradient Plane";
  m->vertices = {{-100, 0.577f, 1}, {100, 0.577f, 1}, {-100, -0.577f, 1}, {100, -0.577f, 1}};
  m->normals.assign(4, {0, 0, -1});
  m->uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  m->indices = {0, 1, 2, 1, 3, 2};
  return m;
}

}  // namespace

void GradientBackground::RemapReferences(const CloneMap& map) {
  map.Remap(_camera);
  map.Remap(gradientPlaneRenderer);
  map.Remap(gradientCamera);
}

void GradientBackground::Start() {
  // The theme is read once: wait until there is one to read (never use it before it loads).
  StartRoutine([](GradientBackground* self) -> Routine {
    co_await WaitUntil([] { return ColorPalette::inst && ColorPalette::inst->initialised; });
    self->Build();
  }(this));
}

void GradientBackground::Build() {
  gradientLayer = std::clamp(gradientLayer, 0, 31);
  if (!_camera) {
    Log::Error("Must attach GradientBackground script to the _camera");
    return;
  }
  const LayerMask layerBit = Layers::Bit(gradientLayer);
  _camera->clearFlags = CameraClear::Depth;
  _camera->cullingMask &= ~layerBit;

  GameObject* camObject = scene().CreateObject("Gradient Cam");
  gradientCamera = camObject->AddComponent<Camera>();
  gradientCamera->orthographic = false;
  gradientCamera->fieldOfView = 60;
  gradientCamera->depth = _camera->depth - 1;
  gradientCamera->cullingMask = layerBit;
  gradientCamera->clearFlags = CameraClear::SolidColor;

  const Palette& p = ColorPalette::Current();
  if (!gradientMaterial) gradientMaterial = MakeMaterial("Gradient Background", Color::White(), "Gradient");
  // The gradient shader runs from "_FogColor" at the bottom edge to "_Color" at the top.
  gradientMaterial->SetColor("_Color", p.colGradientTop);
  gradientMaterial->SetColor("_FogColor", p.colGradientBottom);
  gradientMaterial->SetFloat("_DoubleSided", 1);
  gradientCamera->backgroundColor = p.colGradientBottom;

  GameObject* plane = scene().CreateObject("Gradient Plane");
  plane->layer = gradientLayer;
  gradientPlaneRenderer = plane->AddComponent<Renderer>();
  gradientPlaneRenderer->mesh = GradientPlaneMesh();
  gradientPlaneRenderer->sharedMaterial = gradientMaterial;
}

}  // namespace brevant
