// Key modules that swap an image's sprite for the key's state, push the key's face down while it
// is pressed, or flash it. Highlight sprites show only while the player is on the keys.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/ui/texture2d.h"
#include "ui/widgets/ui_key_module.h"

namespace brevant {

class CanvasGroup;
class Image;
class RectTransform;

// Shared by the two sprite-swapping modules: sprites and the pushed-down face.
class UIKeyModule_SpriteSwap : public UIKeyModule {
 public:
  Image* targetImage = nullptr;
  Texture2DRef defaultSprite, clickedSprite, clickedHighlightSprite, highlightSprite,
      disabledSprite;
  RectTransform* moveRootRect = nullptr;
  float pushDistanceY = 3;

  void Start() override { CacheLook(); }
  void RemapReferences(const CloneMap& map) override;

 protected:
  void CacheLook();
  // The player is on the keys rather than the pointer.
  static bool OnNavpad();
  // The clicked sprite for the input source in use.
  Texture2DRef ClickSprite() const;
  void Show(const Texture2DRef& sprite);
  void Push(bool down);
  Vector2 startPosition_, pushPosition_;
  bool cached_ = false;
};

class UIKeyModule_SpriteSwapClick
    : public ComponentOf<UIKeyModule_SpriteSwapClick, UIKeyModule_SpriteSwap> {
 public:
  GameObject* disabledOverlaySprite = nullptr;
  CanvasGroup* buttonContents = nullptr;

  void OnSelectStateChanged(bool state) override;
  void OnClicked(bool state) override;
  void SetDisabled(bool state) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Texture2DRef DefaultLook();
};

class UIKeyModule_SpriteSwapToggle
    : public ComponentOf<UIKeyModule_SpriteSwapToggle, UIKeyModule_SpriteSwap> {
 public:
  void OnSelectStateChanged(bool state) override;
  void OnClicked(bool state) override;
  void SetDisabled(bool state) override;
};

// Toggles between a flash sprite and the default one every `flashRate` seconds when a scene
// calls Flash each frame.
class UIKeyModule_Flasher : public ComponentOf<UIKeyModule_Flasher, UIKeyModule> {
 public:
  static const std::vector<UIKeyModule_Flasher*>& flashers();

  Image* targetImage = nullptr;
  Texture2DRef flashSprite, flashSprite_Hilight, defaultSprite, default_Hilight;
  float flashRate = 0.3f;
  bool flash = true;
  bool flashState = false;
  double nextFlash = 0;

  void Flash();
  void SetState(bool state);
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
