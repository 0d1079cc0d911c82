// The HUD and tutorial singletons.
#include "ui/panel_tutorial.h"
#include "ui/ui_score.h"

namespace brevant {

UIScore* UIScore::inst = nullptr;
Panel_Tutorial* Panel_Tutorial::inst = nullptr;

}  // namespace brevant
