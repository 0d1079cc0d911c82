// The tutorial prompts' singleton.
#include "ui/panel_tutorial.h"

namespace brevant {

Panel_Tutorial* Panel_Tutorial::inst = nullptr;

}  // namespace brevant
