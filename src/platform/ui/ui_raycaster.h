// Pointer hits on the UI: the graphics under a screen point, topmost first.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/ui/event_data.h"

namespace brevant {

class Scene;

// Every enabled image or text that takes rays (`raycastTarget`) and whose rectangle holds the
// point, leaving out what a canvas group stops rays at or a rectangle mask clips. Topmost first:
// higher canvas sorting order, then drawn later. `hits` is cleared first.
void RaycastUI(const Scene& scene, Vector2 screenPoint, std::vector<RaycastResult>& hits);

}  // namespace brevant
