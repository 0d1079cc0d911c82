// The reminders question's opening, answer and closing.
#include "ui/panel_reminder_box.h"

#include "platform/ui/graphic.h"
#include "presentation/sm.h"
#include "ui/lm_localization.h"

namespace brevant {

// Asks one yes or no question and hands the answer to the callback given at opening.
// OpenReminderBox stores that callback and sets isOpen; both buttons and the back key end in
// Answer, which closes through GoBack and then makes the call. Because isOpen falls on the first
// answer, a second one does nothing. The kept key lets a language change rewrite the message while
// the box is enabled.
void Panel_ReminderBox::OnEnable() {
  UIContainer_Fade::OnEnable();
  LMLocalization::onChangedLanguage.Add(this, [this] {
    if (message && !messageKey.empty()) message->text = LMLocalization::GetLocalizedStringRaw(messageKey);
  });
}

void Panel_ReminderBox::OnDisable() {
  LMLocalization::onChangedLanguage.Remove(this);
  UIContainer_Fade::OnDisable();
}

void Panel_ReminderBox::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_ReminderBox::OpenReminderBox(const std::string& key, std::function<void(bool)> result) {
  messageKey = key;
  if (message) message->text = LMLocalization::GetLocalizedStringRaw(key);
  callback_ = std::move(result);
  isOpen = true;
  if (SM::inst) SM::inst->PlaySFX(SFXType::UI_SETTINGS_OPEN);
  FocusOnThis();
}

void Panel_ReminderBox::Answer(bool yes) {
  if (!isOpen) return;
  // Taken before the call: the answer may open the box again.
  std::function<void(bool)> callback = std::move(callback_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  callback_ = nullptr;
  GoBack();
  if (callback) callback(yes);
}

void Panel_ReminderBox::GoBack() {
  if (!isOpen) return;
  isOpen = false;
  if (SM::inst) SM::inst->PlaySFX(SFXType::UI_SETTINGS_CLOSE);
  // Only while this box is the current container; otherwise the call would send a different
  // container back.
  if (UIContainer::currentContainer() == this) UIContainer::ForceGoBack();
}

}  // namespace brevant
