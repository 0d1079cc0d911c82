// The game manager's place in the scene: its creation steps and start-up routine at start, its
// clock and the game services' answers every frame, and pause and resume passed on.
#pragma once

#include "persistence/gm.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace brevant {

class GMHost : public ComponentOf<GMHost> {
 public:
  GM* gm = nullptr;  // owned by the world that made the scene

  void Start() override {
    if (!gm) return;
    gm->Create();
    StartRoutine(gm->StartUp());
  }
  void Update() override {
    if (gm) gm->Tick(scene().time().unscaledDeltaTime);
  }
  void OnApplicationPause(bool paused) override {
    if (gm) gm->OnApplicationPause(paused);
  }
};

}  // namespace brevant
