// The tutorial prompts' singleton.
#include "ui/panels/panel_tutorial.h"

namespace brevant {

Panel_Tutorial* Panel_Tutorial::inst = nullptr;

}  // namespace brevant
