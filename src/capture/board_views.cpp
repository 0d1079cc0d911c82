// The board views' sky.
#include "capture/board_views.h"

#include "platform/render/camera.h"

namespace brevant {

void BoardViews::Update() {
  if (!board) return;
  for (Camera* v : views) {
    if (!v) continue;
    v->backdrop = board->backdrop;
    v->clearFlags = board->clearFlags;
    v->backgroundColor = board->backgroundColor;
  }
}

void BoardViews::RemapReferences(const CloneMap& map) {
  map.Remap(board);
  for (Camera*& v : views) map.Remap(v);
}

}  // namespace brevant
