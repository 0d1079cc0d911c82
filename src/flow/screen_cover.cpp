// Measuring the interface's cover of the play screen.
#include "flow/screen_cover.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/hud/ui_score.h"

namespace brevant {

CoveredScreen MeasureCover(const PlayScreenParts& parts) {
  CoveredScreen cover;
  const float w = static_cast<float>(Camera::screenWidth()),
              h = static_cast<float>(Camera::screenHeight());
  const Rect screen{0, 0, w, h};
  auto onScreen = [&](const RectTransform& r) { return r.ScreenRect().Intersect(screen); };
  if (parts.headingBand && parts.headingBand->gameObject().activeInHierarchy()) {
    const Rect band = onScreen(*parts.headingBand);
    if (band.height > 0) cover.top = h - band.y;
  }
  if (parts.paletteCamera) cover.bottom = parts.paletteCamera->rect.yMax() * h;
  // A rectangle moved from where its sliding parent stands now to where it rests.
  auto atRest = [&](const RectTransform& r, const RectTransform& slider, Vector2 rest) {
    const Canvas* canvas = slider.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    Rect b = r.ScreenRect();
    b.x += (rest.x - slider.anchoredPosition.x) * scale;
    b.y += (rest.y - slider.anchoredPosition.y) * scale;
    b = b.Intersect(screen);
    if (b.width > 0 && b.height > 0) cover.buttons.push_back(b);
  };
  if (const UIScore* hud = parts.hud; hud && hud->_offsetRect)
    for (const CanvasGroup* g : {hud->canvasUndo, hud->canvasHint, hud->canvasSkip})
      if (g)
        atRest(*g->gameObject().GetComponent<RectTransform>(), *hud->_offsetRect,
               UIScore::kShownPosition);
  if (parts.bottomRow)
    for (const Transform* child : parts.bottomRow->transform().children())
      if (const auto* r = child->gameObject().GetComponent<RectTransform>())
        atRest(*r, *parts.bottomRow, parts.bottomRowShown);
  return cover;
}

}  // namespace brevant
