// The tutorial's pointer prompts. Their badges come with the tutorial work; for now each prompt
// the puzzle asks for keeps its shown state and target, and every request is recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace brevant {

class Transform;

class Panel_Tutorial : public ComponentOf<Panel_Tutorial> {
 public:
  static Panel_Tutorial* inst;

  struct Request {
    std::string prompt;
    bool show;
    Transform* target;
  };
  std::vector<Request> requests;
  bool hole2EndShown = false;
  Transform* hole2EndTarget = nullptr;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void ShowTutoral_Hole2_End(bool show, Transform* target) {
    hole2EndShown = show;
    hole2EndTarget = target;
    requests.push_back({"Hole2_End", show, target});
  }
};

}  // namespace brevant
