// Mirroring rectangles and alignments left for right.
#include "ui/widgets/mirrored_layout.h"

#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant {

void MirrorHorizontally(RectTransform& r) {
  const float left = r.anchorMin.x, right = r.anchorMax.x;
  r.anchorMin.x = 1 - right;
  r.anchorMax.x = 1 - left;
  r.pivot.x = 1 - r.pivot.x;
  r.anchoredPosition.x = -r.anchoredPosition.x;
}

TextAnchor MirroredAlignment(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
      return TextAnchor::UpperRight;
    case TextAnchor::UpperRight:
      return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft:
      return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight:
      return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft:
      return TextAnchor::LowerRight;
    case TextAnchor::LowerRight:
      return TextAnchor::LowerLeft;
    default:
      return a;
  }
}

}  // namespace brevant
