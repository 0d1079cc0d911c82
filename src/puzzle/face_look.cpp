// The size of a face's look for the scale the rules give the face.
#include "puzzle/face_look.h"

#include "platform/math/mathf.h"

namespace brevant {

float FaceLook::MeshScale(float faceScale) {
  if (faceScale <= 0 || faceScale >= kAttachedScale) return 1;
  float t = Clamp01((faceScale - kLaidScale) / (kAttachedScale - kLaidScale));
  float size = kLaidSize + (kAttachedScale - kLaidSize) * t;
  return size / faceScale;
}

}  // namespace brevant
