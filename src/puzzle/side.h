// One side of a shape: the unit faces that face one local direction, their inward twins and the
// contact points the shape stands on when this side faces down.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Transform;
class Renderer;
class CloneMap;

struct Side {
  FaceType face = FaceType::None;
  std::vector<Transform*> placement;       // one contact point per covered cell; may be empty
  std::vector<Transform*> detachFaces;     // the tiles this side can lay
  std::vector<Transform*> reverseFaces;    // inward twins, parallel to detachFaces
  std::vector<Renderer*> detachRenderers;  // renderers of detachFaces, same order
  bool attached = true;
  // Placeholders are named once, from the authored activity of the faces; later loads (every
  // enable) only refresh the renderer list, so faces that vanished in play stay real faces.
  bool placeholdersNamed = false;

  void LoadRenderers();
  void ShowFaces(bool show);
  // Lays the grounded faces (y below 0.1) at y = 0.01, hides the rest; returns the laid faces.
  std::vector<Transform*> Detach(bool simulate);
  // Gives the side back to the shape rooted at `t` (the undo of Detach). Simulated (the undo of a
  // simulated Detach), no face is animated and no scene-wide list changes.
  void Attach(Transform* t, bool simulate = false);
  // The outward direction of the side, read from its first reverse face (zero when it has none).
  Vector3 Outward() const;
  // True when face i lies in the side's outermost plane: only those faces reach the ground when
  // the shape rolls onto this side; set-back faces vanish.
  bool LandsOnRoll(size_t i) const;
  // Where face i lands when the shape rolls onto this side (its ground point, y = 0).
  Vector3 LandingPoint(size_t i) const;
  static Vector3 CleanVector3(Vector3 v) { return Flatten(v); }

  void RemapReferences(const CloneMap& map);
};

}  // namespace brevant
