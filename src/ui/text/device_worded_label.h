// A keyed label that speaks of the controls the player last used: the table's "KEY_KEYS" text
// after a key press and "KEY_PAD" after a pad button, where the table has them, else "KEY". It
// can size a band behind it to the text, so a prompt's badge is as wide as its words.
#pragma once

#include "platform/input/input_state.h"
#include "ui/text/localization_label.h"

namespace brevant {

class DeviceWordedLabel : public ComponentOf<DeviceWordedLabel, LocalizationLabel> {
 public:
  RectTransform* band = nullptr;  // optional: made as wide as the text plus `bandPadding`
  float bandPadding = 32;
  float maxBandWidth = 480;  // a longer text wraps inside it instead

  void UpdateText() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

  // The key the label shows for a device: the device's own wording when the table has it.
  static std::string KeyFor(const std::string& key, InputDevice device);

 private:
  InputDevice shownFor_ = InputDevice::Pointer;
};

}  // namespace brevant
