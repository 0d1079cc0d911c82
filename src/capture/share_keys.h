// The developer share key of the desktop game until the hole-complete and daily screens have
// their share buttons: G on a finished hole that can be shared presses the screen's share button
// (the first press encodes the finish), and once the file is ready G shares it.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class ShareKeys : public ComponentOf<ShareKeys> {
 public:
  void Update() override;
};

}  // namespace brevant
