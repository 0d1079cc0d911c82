// The look of the cameras that picture the board for a recording or a screenshot: each frame they
// take the board camera's sky (its backdrop and clear colour), so a picture wears the theme on
// screen, not the one the game started with.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brevant {

class Camera;

class BoardViews : public ComponentOf<BoardViews> {
 public:
  const Camera* board = nullptr;
  std::vector<Camera*> views;

  void Update() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
