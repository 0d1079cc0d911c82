// How a camera's view reaches GL: the one place the engine's left-handed camera space meets GL's
// clip space, shared by the GL renderer and the tests that check it against the camera maths.
#pragma once

#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/render/camera.h"

namespace brevant {

// World to GL clip space. The camera's own projection already puts its +z (forward) into the
// screen and +x/+y to the right and up, so it is used as it is: no mirrored right-handed view.
Matrix4x4 ClipFromWorld(const Camera& camera);

// The camera's viewport in pixels of what it draws into (origin bottom left), as glViewport takes
// it.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};
PixelRect CameraViewport(const Camera& camera, int targetWidth, int targetHeight);

// Because world space is left-handed and GL keeps the handedness of its clip space, the
// meshes' outward faces (counter-clockwise about their normal by the right-hand rule) appear
// clockwise on screen: GL's front faces are the clockwise ones.
constexpr bool kFrontFacesClockwise = true;

}  // namespace brevant
