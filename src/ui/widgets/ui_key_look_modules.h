// Key modules that colour an image, forward select changes, or show an object while selected.
#pragma once

#include "platform/math/color.h"
#include "platform/ui/ui_event.h"
#include "ui/widgets/ui_key_module.h"

namespace brevant {

class Image;

// Cross-fades an image between its standard, highlighted and disabled colours, with the button
// sounds on press and submit.
class UIKeyModule_ChangeColour : public ComponentOf<UIKeyModule_ChangeColour, UIKeyModule> {
 public:
  Image* targetImage = nullptr;
  Color standardColour = Color::White();
  Color highlightedColor{1, 0, 0, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float fadeTime = 0.1f;  // unscaled seconds

  void OnSelectStateChanged(bool state) override;
  void SetDisabled(bool state) override;
  void OnClicked(bool state) override;
  void OnFiredSubmitEvent() override;
  void Reset() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void FadeTo(Color c);
};

// Sets an image's colour at once for the disabled and enabled states.
class UIKeyModule_DisableColour : public ComponentOf<UIKeyModule_DisableColour, UIKeyModule> {
 public:
  Image* targetImage = nullptr;
  Color disabledColour{0.5f, 0.5f, 0.5f, 1};
  Color enabledColour = Color::White();

  void SetDisabled(bool state) override;
  void Reset() override;
  void RemapReferences(const CloneMap& map) override;
};

class UIKeyModule_EventForwarder : public ComponentOf<UIKeyModule_EventForwarder, UIKeyModule> {
 public:
  UIEvent<> onSelected, onDeselected;
  void OnSelectStateChanged(bool state) override { (state ? onSelected : onDeselected).Invoke(); }
};

class UIKeyModule_ToggleObject : public ComponentOf<UIKeyModule_ToggleObject, UIKeyModule> {
 public:
  GameObject* toggleObject = nullptr;
  void OnSelectStateChanged(bool state) override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
