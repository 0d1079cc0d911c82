// A camera: projection, the layers it draws, its place in the draw order and its target.
#pragma once

#include <memory>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/physics/layers.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/scene/component.h"

namespace brevant {

enum class CameraClear { SolidColor, Depth, Nothing };

class Camera : public ComponentOf<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the view height in world units
  float fieldOfView = 60;      // vertical, degrees, for perspective cameras
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // cameras draw in increasing depth
  LayerMask cullingMask = kAllLayers;
  CameraClear clearFlags = CameraClear::SolidColor;
  Color backgroundColor = Color::Black();
  // Drawn over the whole viewport behind everything the camera draws (a "Gradient" material
  // runs from "_FogColor" at the bottom edge to "_Color" at the top). It is drawn after the
  // opaque things, at the far end of the depth range, so only the pixels they leave are shaded.
  MaterialRef backdrop;
  // Normalised viewport on the screen or target texture.
  Rect rect{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> targetTexture;
  // False for a camera that draws only when asked (Render), never by the frame: the recording
  // and screenshot cameras, which would otherwise draw over the screen whenever they are on.
  bool drawEachFrame = true;

  // Draws the camera into its target texture now, enabled or not (nothing without a target).
  void Render() const;

  // The size in pixels of what the camera draws into; the screen's unless it has a target.
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();
  float pixelWidth() const;
  float pixelHeight() const;
  float aspect() const;

  // View: world to camera space, with the camera looking along its +z (the engine's left-handed
  // convention); projection maps camera space to clip space with +z into the screen.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // Pixel coordinates with (0, 0) at the bottom left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;
};

}  // namespace brevant
