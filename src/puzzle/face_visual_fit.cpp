// Fitting a face's look to its scale.
#include "puzzle/face_visual_fit.h"

#include "platform/math/mathf.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"

namespace brevant {

float FaceVisualFit::LookScale(float faceScale) {
  if (faceScale <= 0 || faceScale >= kAttachedScale) return 1;
  // The look's size in tiles glides from a laid tile's to an attached face's over the shrink.
  float t = Clamp01((faceScale - kLaidScale) / (kAttachedScale - kLaidScale));
  float size = kLaidSize + (kAttachedScale - kLaidSize) * t;
  return size / faceScale;
}

void FaceVisualFit::Update() {
  if (!look) return;
  float s = transform().localScale().x;
  if (s == fittedFor_) return;
  fittedFor_ = s;
  float k = LookScale(s);
  look->meshScale = {k, k, 1};
}

void FaceVisualFit::RemapReferences(const CloneMap& map) { map.Remap(look); }

}  // namespace brevant
