// A hidden marker on one cell of a hole's known solution, dropped into view by a hint.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace brevant {

class Renderer;
class Transform;

class HintTile : public ComponentOf<HintTile> {
 public:
  Renderer* hintVisual = nullptr;
  Transform* hintTransform = nullptr;
  Color hintColor, hintColorOff;

  void RemapReferences(const CloneMap& map) override;
  void Show(bool state);
  void ShowNow() { Show(true); }
  bool IsVisible() const;
};

}  // namespace brevant
