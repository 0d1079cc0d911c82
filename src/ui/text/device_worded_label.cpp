// The device-worded label: its choice of key and the band it sizes.
#include "ui/text/device_worded_label.h"

#include <algorithm>
#include <cmath>

#include "platform/localization/localization_store.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_shaper.h"
#include "ui/text/lm_localization.h"

namespace brevant {

std::string DeviceWordedLabel::KeyFor(const std::string& key, InputDevice device) {
  const char* suffix = device == InputDevice::Keys  ? "_KEYS"
                       : device == InputDevice::Pad ? "_PAD"
                                                    : nullptr;
  if (suffix && LocalizationStore::Instance().Lookup(key + suffix)) return key + suffix;
  return key;
}

void DeviceWordedLabel::UpdateText() {
  if (!targetLabel) return;
  shownFor_ = GameInput().lastDevice();
  targetLabel->text = LMLocalization::GetLocalizedString(KeyFor(stringID, shownFor_), targetLabel);
  ApplySizeAndPosition();
  if (!band) return;
  // The text's width on one line, then the band around it (a text too long wraps in the widest).
  TextStyle style = StyleOf(*targetLabel, static_cast<float>(targetLabel->fontSize));
  style.wrap = false;
  const ShapedText oneLine = ShapeText(targetLabel->text, style, Rect{0, 0, 10000, 1000});
  const float width = std::min(maxBandWidth, std::ceil(oneLine.bounds.width) + bandPadding);
  const bool wraps = width >= maxBandWidth;
  band->sizeDelta.x = width;
  band->sizeDelta.y = static_cast<float>(targetLabel->fontSize) * (wraps ? 3.2f : 2.0f);
}

void DeviceWordedLabel::Update() {
  if (GameInput().lastDevice() != shownFor_) UpdateText();
}

void DeviceWordedLabel::RemapReferences(const CloneMap& map) {
  LocalizationLabel::RemapReferences(map);
  map.Remap(band);
}

}  // namespace brevant
