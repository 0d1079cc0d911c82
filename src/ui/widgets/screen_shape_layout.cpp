// Placing rectangles for the shape of the screen.
#include "ui/widgets/screen_shape_layout.h"

#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace brevant {

void RectPlacement::ApplyTo(RectTransform& r) const {
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.anchoredPosition = anchoredPosition;
  r.sizeDelta = sizeDelta;
}

bool ScreenShapeLayout::Landscape() { return Camera::screenWidth() > Camera::screenHeight(); }

void ScreenShapeLayout::Add(RectTransform& target, const RectPlacement& portrait,
                            const RectPlacement& landscape) {
  entries.push_back({&target, portrait, landscape});
  (Landscape() ? landscape : portrait).ApplyTo(target);
}

void ScreenShapeLayout::Apply(bool landscape) {
  for (const Entry& e : entries)
    if (e.target) (landscape ? e.landscape : e.portrait).ApplyTo(*e.target);
  placedFor_ = landscape ? 1 : 0;
}

void ScreenShapeLayout::Update() {
  const bool landscape = Landscape();
  if (placedFor_ != (landscape ? 1 : 0)) Apply(landscape);
}

void ScreenShapeLayout::RemapReferences(const CloneMap& map) {
  for (Entry& e : entries) map.Remap(e.target);
}

}  // namespace brevant
