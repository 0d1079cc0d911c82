// The game manager's hand-over of a share to the device's share sheet.
#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/native_bridge.h"

namespace brevant {

void GMLifecycle::ShareScreenshot(const std::string& shareText, const std::string& fileName) {
  if (!platform.bridge) {
    Log::Warning("GM::ShareScreenshot - no share sheet on this device");
    return;
  }
  platform.bridge->ShareFile({shareText, "#BREVANT", "Brevant", fileName});
}

}  // namespace brevant
