// The base of a key's modules: each reacts to the key's select, disabled, press and submit
// changes to give it a look or a sound.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class UIKey;

class UIKeyModule : public Component {
 public:
  UIKey* key = nullptr;

  virtual void OnSelectStateChanged(bool /*state*/) {}
  virtual void SetDisabled(bool /*state*/) {}
  // Pressed (true) or released (false).
  virtual void OnClicked(bool /*state*/) {}
  virtual void OnFiredSubmitEvent() {}
  // Fills in references left unset (the image on the same object), when the module wakes.
  virtual void Reset() {}

  void Awake() override { Reset(); }
  void RemapReferences(const CloneMap& map) override { map.Remap(key); }
};

}  // namespace brevant
