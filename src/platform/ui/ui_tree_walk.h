// Walks a canvas's UI tree in drawing order, carrying what the ancestors decide for each object:
// the canvas groups' alpha and switches and the clip of rectangle masks. Drawing and pointer
// hits both walk it, so what is hit is what is seen.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/math/geometry.h"

namespace brevant {

class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Scene;

struct UiNodeContext {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Screen pixels outside it are clipped; unbounded unless a mask is above.
  Rect clip{-std::numeric_limits<float>::max() / 4, -std::numeric_limits<float>::max() / 4,
            std::numeric_limits<float>::max() / 2, std::numeric_limits<float>::max() / 2};
  bool clipped = false;
  // The object's rectangle on the screen in pixels (origin bottom left): worked out on the way
  // down from its parent's, as RectTransform::ScreenRect would give it. The parent's when the
  // object has no rectangle of its own.
  Rect screenRect;
  float scale = 1;  // screen pixels per canvas unit
};

// The root canvases (enabled, active, not under another canvas), by sorting order (stable): those
// over the screen, or with a camera those drawn into its picture (which the pointer never hits).
std::vector<const Canvas*> RootCanvases(const Scene& scene, const Camera* camera = nullptr);

// Calls `visit` for every active object under `root` (a canvas; itself included), parents first,
// with the object's own rectangle (null when it has none) and its context.
void WalkUiTree(const GameObject& root,
                const std::function<void(const GameObject&, const RectTransform*,
                                         const UiNodeContext&)>& visit);

}  // namespace brevant
