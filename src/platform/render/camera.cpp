// Camera projection and the conversions between world, viewport and screen.
#include "platform/render/camera.h"

#include <atomic>
#include <cmath>

#include "platform/render/render_backend.h"
#include "platform/scene/game_object.h"

namespace brevant {
namespace {
// Converts points between world space, the camera's viewport and pixels, and builds the view and
// projection matrices. Pixel sizes come from the target texture when there is one, otherwise from
// the screen size shared by all cameras, and are scaled by the viewport rectangle. The way to the
// screen goes through the matrices, while the way back is worked out directly from the same camera
// fields, so a change to one needs the matching change in the other.
std::atomic<int> g_screenWidth{540};
std::atomic<int> g_screenHeight{960};
}  // namespace

void Camera::SetScreenSize(int width, int height) {
  g_screenWidth = width;
  g_screenHeight = height;
}
int Camera::screenWidth() { return g_screenWidth; }
int Camera::screenHeight() { return g_screenHeight; }

void Camera::Render() const {
  if (targetTexture) RenderBackend::Current().RenderCamera(*this);
}

float Camera::pixelWidth() const {
  float w =
      targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(screenWidth());
  return w * rect.width;
}
float Camera::pixelHeight() const {
  float h = targetTexture ? static_cast<float>(targetTexture->height)
                          : static_cast<float>(screenHeight());
  return h * rect.height;
}
float Camera::aspect() const {
  float h = pixelHeight();
  return h > 0 ? pixelWidth() / h : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Camera space here keeps the engine's axes: +x right, +y up, +z forward (into the screen).
  const Transform& t = transform();
  // The scale is fixed at 1, so scaling the camera's object does not zoom the view.
  return Matrix4x4::TRS(t.position(), t.rotation(), {1, 1, 1}).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  // Maps camera space (+z forward) to clip space with depth 0..1 mapped to -1..1 and +z forward.
  Matrix4x4 p;
  float a = aspect();
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * a;
    p.m = {1 / w,
           0,
           0,
           0,
           0,
           1 / h,
           0,
           0,
           0,
           0,
           2 / (farClipPlane - nearClipPlane),
           0,
           0,
           0,
           -(farClipPlane + nearClipPlane) / (farClipPlane - nearClipPlane),
           1};
  } else {
    float f = 1.0f / std::tan(fieldOfView * 0.5f * kDeg2Rad);
    float n = nearClipPlane, fa = farClipPlane;
    p.m = {f / a, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (fa - n), 1, 0, 0, -2 * fa * n / (fa - n),
           0};
  }
  return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 camSpace = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector3 clip = projectionMatrix().MultiplyPoint(camSpace);
  // z stays the camera-space depth, not clip depth, because ScreenToWorldPoint() takes that same
  // depth back.
  return {(clip.x + 1) * 0.5f, (clip.y + 1) * 0.5f, camSpace.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  float ox = rect.x * (targetTexture ? static_cast<float>(targetTexture->width)
                                     : static_cast<float>(screenWidth()));
  float oy = rect.y * (targetTexture ? static_cast<float>(targetTexture->height)
                                     : static_cast<float>(screenHeight()));
  return {ox + v.x * pixelWidth(), oy + v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float ox = rect.x * (targetTexture ? static_cast<float>(targetTexture->width)
                                     : static_cast<float>(screenWidth()));
  float oy = rect.y * (targetTexture ? static_cast<float>(targetTexture->height)
                                     : static_cast<float>(screenHeight()));
  float nx = (screen.x - ox) / pixelWidth() * 2 - 1;
  float ny = (screen.y - oy) / pixelHeight() * 2 - 1;
  const Transform& t = transform();
  if (orthographic) {
    Vector3 local{nx * orthographicSize * aspect(), ny * orthographicSize, screen.z};
    return t.position() + t.rotation() * local;
  }
  float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  Vector3 local{nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
  return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Transform& t = transform();
  if (orthographic) {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return {origin, t.forward()};
  }
  // Depth 1 serves only to find a direction, as depth 0 would give none; the incoming z is
  // ignored.
  Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 1});
  return {t.position(), (p - t.position()).Normalized()};
}

}  // namespace brevant
