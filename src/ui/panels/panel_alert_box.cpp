// The yes / no boxes' answers and closing, and their build.
#include "ui/panels/panel_alert_box.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "presentation/palette.h"
#include "ui/text/lm_localization.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

bool OnStack(const UIContainer* c) {
  const auto& stack = UIContainer::containerStack();
  return std::find(stack.begin(), stack.end(), c) != stack.end();
}

// The box leaves the stack: back to the panel under it, or an empty stack when it was alone.
void Leave(UIContainer& box) {
  if (UIContainer::currentContainer() == &box) UIContainer::ForceGoBack();
}

// Calls the answer once: a second press of either button (or a late back key) answers nothing.
void AnswerOnce(std::function<void(bool)>& callback, bool yes) {
  std::function<void(bool)> answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(yes);
}

}  // namespace

void YesNoBox::Ask(std::function<void(bool)> result) {
  currentKey = nullptr;  // the no key, the default, has the keys' focus
  FocusOnThis();
  callback = std::move(result);
}

bool YesNoBox::Asking() const { return OnStack(this); }

void YesNoBox::Answer(bool yes) {
  if (!Asking()) return;
  AnswerOnce(callback, yes);
  GoBack();
}

void YesNoBox::GoBack() { Leave(*this); }

void YesNoBox::CancelInput() {
  onCancel.Invoke();
  Answer(false);
}

void YesNoBox::RemapReferences(const CloneMap& map) {
  UIContainer_Fade::RemapReferences(map);
  map.Remap(message);
  map.Remap(yesKey);
  map.Remap(noKey);
}

void Panel_AlertBox::Awake() { inst = this; }

void Panel_AlertBox::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_AlertBox::OpenAlertBox(std::function<void(bool)> result, const std::string& messageKey) {
  if (message) message->text = LMLocalization::GetLocalizedString(messageKey, message);
  Ask(std::move(result));
}

void Panel_ReminderBox::Awake() { inst = this; }

void Panel_ReminderBox::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_ReminderBox::OpenReminderBox(const std::string& key, std::function<void(bool)> result) {
  if (message) message->text = LMLocalization::GetLocalizedStringRaw(key);
  isOpen = true;
  Ask(std::move(result));
}

void Panel_ReminderBox::GoBack() {
  isOpen = false;
  YesNoBox::GoBack();
}

namespace {

// A question card with its two answers, no on the left (the default), yes on the right.
template <class Question>
void BuildQuestion(GameObject& canvas, const std::string& name, const Palette& theme,
                   Question*& out) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, name, true);
  out = frame.holder->template AddComponent<Question>();
  Attach(*out, frame);
  const Vector2 size{460, 280};
  GameObject* card = widgets::MakeCard(frame, name + "Card", {0, 40}, size, theme);
  GameObject* text = widgets::Box(*card, name + "Message", {0.5f, 1}, {0, -24}, {410, 140});
  Text* message = TextIn(*text, 28, TextAnchor::MiddleCenter);
  KeyButton no = MakeKeyButton(*card, *out, name + "NoButton", {0.5f, 0}, {-105, 28}, {190, 72},
                               theme.colUIBack_Corners.WithAlpha(0.95f), "ALERT_NO", 28);
  KeyButton yes = MakeKeyButton(*card, *out, name + "YesButton", {0.5f, 0}, {105, 28}, {190, 72},
                                theme.colUIBack_NextHole.WithAlpha(0.97f), "ALERT_YES", 28);
  Question* box = out;
  no.key->onSubmit.Add([box] { box->OnClickedNo(); });
  yes.key->onSubmit.Add([box] { box->OnClickedYes(); });
  no.key->selectOnRight = yes.key;
  yes.key->selectOnLeft = no.key;
  out->defaultKey = no.key;
  out->message = message;
  out->yesKey = yes.key;
  out->noKey = no.key;
}

}  // namespace

Panel_AlertBox* BuildAlertBox(GameObject& canvas, const Palette& theme) {
  Panel_AlertBox* box = nullptr;
  BuildQuestion(canvas, "AlertBox", theme, box);
  return box;
}

Panel_ReminderBox* BuildReminderBox(GameObject& canvas, const Palette& theme) {
  Panel_ReminderBox* box = nullptr;
  BuildQuestion(canvas, "ReminderBox", theme, box);
  return box;
}

}  // namespace brevant
