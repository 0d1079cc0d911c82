// The hole-complete screen. Its buttons come with the interface work; for now it records what the
// level flow asks of it, and while it is open any tap on the board stands for its Next button, so
// a player with only a mouse always gets on to the next hole.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;

class UINextHole : public ComponentOf<UINextHole> {
 public:
  static inline UINextHole* inst = nullptr;

  bool isOpen = false;
  int opens = 0;
  int playImageFlashes = 0;
  std::vector<std::string> bonusTexts;  // every PopulateBonusText argument, in order
  std::string bonusText;
  float bonusAlpha = 0;  // the bonus line's group

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  // Goes on to the next hole at the first tap released after the screen opened.
  void Update() override;

  void Open() {
    isOpen = true;
    ++opens;
  }
  void Close() { isOpen = false; }
  void PopulateBonusText(const std::string& s) {
    bonusText = s;
    bonusTexts.push_back(s);
    bonusAlpha = s.empty() ? 0.0f : 1.0f;
  }
  void FlashPlayImage() { ++playImageFlashes; }
};

}  // namespace brevant
