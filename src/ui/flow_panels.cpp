// The introduction's stand-in run.
#include "ui/flow_panels.h"

#include "persistence/gm.h"

namespace brevant {

void Panel_Intro::Begin() {
  isOpen = true;
  ++begins;
  StartRoutine(Run());
}

Routine Panel_Intro::Run() {
  // The panel stays open for one frame, so code that polls isOpen can see it open.
  co_await NextFrame();
  if (GM::inst) GM::inst->saveData.showIntro = false;
  isOpen = false;
}

}  // namespace brevant
