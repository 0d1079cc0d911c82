// Sprite swaps, the pushed-down face and the flasher.
#include "ui/widgets/ui_key_sprite_modules.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/sm.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

void LogModule(const std::string& line) {
  if (HalvorInputModule::inst && HalvorInputModule::inst->inputLogging) Log::Info(line);
}

std::vector<UIKeyModule_Flasher*>& FlasherList() {
  static std::vector<UIKeyModule_Flasher*> list;
  return list;
}

}  // namespace

bool UIKeyModule_SpriteSwap::OnNavpad() {
  return HalvorInputModule::inst &&
         HalvorInputModule::inst->currentInputSource == HalvorInputModule::InputSource::Navpad;
}

void UIKeyModule_SpriteSwap::CacheLook() {
  // Taken once, before the first change of look: a key shown for the first time may be pressed
  // before its module has started.
  if (cached_) return;
  cached_ = true;
  if (targetImage && !defaultSprite) defaultSprite = targetImage->texture;
  if (moveRootRect) {
    startPosition_ = moveRootRect->anchoredPosition;
    pushPosition_ = startPosition_ - Vector2{0, pushDistanceY};
  }
}

Texture2DRef UIKeyModule_SpriteSwap::ClickSprite() const {
  return OnNavpad() ? clickedHighlightSprite : clickedSprite;
}

void UIKeyModule_SpriteSwap::Show(const Texture2DRef& sprite) {
  CacheLook();
  if (targetImage && sprite) targetImage->texture = sprite;
}

void UIKeyModule_SpriteSwap::Push(bool down) {
  CacheLook();
  if (moveRootRect) moveRootRect->anchoredPosition = down ? pushPosition_ : startPosition_;
}

void UIKeyModule_SpriteSwap::RemapReferences(const CloneMap& map) {
  UIKeyModule::RemapReferences(map);
  map.Remap(targetImage);
  map.Remap(moveRootRect);
}

Texture2DRef UIKeyModule_SpriteSwapClick::DefaultLook() {
  CacheLook();
  bool highlighted = highlightSprite && OnNavpad() && key && key->selected;
  return highlighted ? highlightSprite : defaultSprite;
}

void UIKeyModule_SpriteSwapClick::OnSelectStateChanged(bool state) {
  LogModule(gameObject().name + " got state change: " + (state ? "True" : "False"));
  CacheLook();
  if (key && key->disabled) return;
  if (state && OnNavpad() && highlightSprite) {
    LogModule(gameObject().name + " setting sprite to highlight");
    Show(highlightSprite);
  } else {
    LogModule(gameObject().name + " setting sprite to default");
    Show(defaultSprite);
  }
  if (!state) OnClicked(false);
}

void UIKeyModule_SpriteSwapClick::OnClicked(bool state) {
  LogModule(gameObject().name + " got click: " + (state ? "True" : "False"));
  CacheLook();
  Show(state ? ClickSprite() : DefaultLook());
  Push(state);
}

void UIKeyModule_SpriteSwapClick::SetDisabled(bool state) {
  CacheLook();
  Show(state && disabledSprite ? disabledSprite : DefaultLook());
  if (disabledOverlaySprite) disabledOverlaySprite->SetActive(state);
  else if (buttonContents) buttonContents->alpha = state ? 0.4f : 1.0f;
}

void UIKeyModule_SpriteSwapClick::RemapReferences(const CloneMap& map) {
  UIKeyModule_SpriteSwap::RemapReferences(map);
  map.Remap(disabledOverlaySprite);
  map.Remap(buttonContents);
}

void UIKeyModule_SpriteSwapToggle::OnSelectStateChanged(bool state) {
  CacheLook();
  if (key && key->disabled) return;
  Show(state && OnNavpad() && highlightSprite ? highlightSprite : defaultSprite);
  if (!state) OnClicked(false);
}

void UIKeyModule_SpriteSwapToggle::OnClicked(bool state) {
  CacheLook();
  Show(state ? ClickSprite() : defaultSprite);
  Push(state);
}

void UIKeyModule_SpriteSwapToggle::SetDisabled(bool state) {
  CacheLook();
  Show(state && disabledSprite ? disabledSprite : defaultSprite);
}

const std::vector<UIKeyModule_Flasher*>& UIKeyModule_Flasher::flashers() { return FlasherList(); }

void UIKeyModule_Flasher::OnEnable() {
  FlasherList().push_back(this);
  if (targetImage) defaultSprite = targetImage->texture;
}

void UIKeyModule_Flasher::OnDisable() {
  std::erase(FlasherList(), this);
  // Going with its object, it leaves the image alone: that may live on an object already gone.
  if (targetImage && defaultSprite && !gameObject().destroyed())
    targetImage->texture = defaultSprite;
}

void UIKeyModule_Flasher::Flash() {
  double now = scene().time().unscaledTime;
  if (!flash || now <= nextFlash) return;
  nextFlash = now + static_cast<double>(flashRate);
  flashState = !flashState;
  SetState(flashState);
}

void UIKeyModule_Flasher::SetState(bool state) {
  if (!targetImage) return;
  bool highlighted =
      key && key->selected && HalvorInputModule::inst &&
      HalvorInputModule::inst->currentInputSource == HalvorInputModule::InputSource::Navpad;
  const Texture2DRef& sprite = highlighted ? (state ? flashSprite_Hilight : default_Hilight)
                                           : (state ? flashSprite : defaultSprite);
  if (sprite) targetImage->texture = sprite;
}

void UIKeyModule_Flasher::RemapReferences(const CloneMap& map) {
  UIKeyModule::RemapReferences(map);
  map.Remap(targetImage);
}

}  // namespace brevant
