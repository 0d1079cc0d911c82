// The share toggle behind the share buttons of the hole-complete and daily screens: a press opens
// the share prompt on the current recording (the first press for a recording starts encoding it),
// a press while it is open closes it. The screens add their own looks around it.
#pragma once

namespace brevant {

class ShareButton {
 public:
  bool shareOpen = false;
  void OnClicked_Share();
};

}  // namespace brevant
