// The pool of floating labels over the board. Its labels come with the interface work; for now
// it keeps every label asked for, which the rules and tests read.
#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Panel_ScorePickup : public ComponentOf<Panel_ScorePickup> {
 public:
  static inline Panel_ScorePickup* inst = nullptr;

  struct Label {
    Vector3 pos;
    std::string text;
    Color textColour;
    float moveSpeedMultiplier;
    float fadeTime;
    int scale;
  };
  std::vector<Label> deployed;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void DeployScorePickup(Vector3 pos, const std::string& text, Color textColour, float moveSpeedMultiplier,
                         float fadeTime, int scale) {
    deployed.push_back({pos, text, textColour, moveSpeedMultiplier, fadeTime, scale});
  }
};

}  // namespace brevant
