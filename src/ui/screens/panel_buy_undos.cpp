// The advert-offer panel's rules (opening on the hint offer, closing, the advert handlers), its
// refresh while open, and its build.
#include "ui/screens/panel_buy_undos.h"

#include <algorithm>

#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_notification.h"
#include "ui/text/lm_localization.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

bool OnStack(const UIContainer* c) {
  const auto& stack = UIContainer::containerStack();
  return std::find(stack.begin(), stack.end(), c) != stack.end();
}

}  // namespace

void Panel_BuyUndos::Awake() { inst = this; }

void Panel_BuyUndos::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_BuyUndos::ShowToBuyHint() {
  heading = "OUT OF HINTS";
  if (headingText) headingText->text = LMLocalization::GetLocalizedString(heading, headingText);
  if (hintRect) hintRect->gameObject().SetActive(true);
  if (GM* gm = GM::inst) {
    const OpenedOver over = openedOver ? openedOver() : OpenedOver{};
    gm->LogAnalytics("Open_Shop", {{"From", std::string("Hints")},
                                   {"Type", std::string(ToString(over.gameType))},
                                   {"Complete", over.holeComplete}});
  }
  if (isOpen) return;
  isOpen = true;
  RefreshAdvertKey();
  FocusOnThis();
}

void Panel_BuyUndos::OnSelectStateChanged(bool state) {
  PlaySound(state ? SFXType::UI_UPSELL_OPEN : SFXType::UI_UPSELL_CLOSE);
  UIContainer_Fade::OnSelectStateChanged(state);
}

void Panel_BuyUndos::OnGainedFocus() { RefreshAdvertKey(); }

void Panel_BuyUndos::OnLostFocus() {
  // Gone from the stack (closed, or the stack emptied under it): it is no longer open.
  if (!OnStack(this)) isOpen = false;
}

void Panel_BuyUndos::RefreshAdvertKey() {
  advertKeyEnabled = GM::inst && GM::inst->IsAdAvailable();
  if (watchAdHintsKey) watchAdHintsKey->SetDisabled(!advertKeyEnabled);
  // The keys land on the close button while the offer cannot be taken.
  if (!advertKeyEnabled && currentKey == watchAdHintsKey && closeKey) {
    if (selected) SetSelected(closeKey);
    else currentKey = closeKey;
  }
  if (watchAdHintsLabel)
    watchAdHintsLabel->text = LMLocalization::GetLocalizedString(
        advertKeyEnabled ? "WATCHAD" : "WATCHAD_NONE", watchAdHintsLabel);
}

void Panel_BuyUndos::Update() {
  if (!isOpen || !root || !root->activeInHierarchy()) return;
  const double now = scene().time().unscaledTime;
  if (now < nextUpdate) return;
  nextUpdate = now + kRefreshSeconds;
  RefreshAdvertKey();
}

void Panel_BuyUndos::CancelInput() {
  onCancel.Invoke();
  Close();
}

void Panel_BuyUndos::Close() {
  if (!isOpen) return;
  isOpen = false;
  widgets::GoBackFrom(*this);
}

void Panel_BuyUndos::OnClicked_WatchAd_Hints() {
  if (GM::inst) GM::inst->PlayAd([this](bool success) { WatchAd_Hints_Complete(success); });
}

void Panel_BuyUndos::OnClicked_WatchAd_Skip() {
  if (GM::inst) GM::inst->PlayAd([this](bool success) { WatchAd_Skip_Complete(success); });
}

void Panel_BuyUndos::WatchAd_Hints_Complete(bool success) {
  Log::Info(std::string("Watch ad hint complete! ") + TrueFalse(success));
  if (!success) return;
  if (grantHints) grantHints(kRewardHints);
  Close();
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  if (Panel_Notification::inst)
    Panel_Notification::inst->ShowNotificationFormat("BONUS_HINTS", 3,
                                                     {std::to_string(kRewardHints)});
}

void Panel_BuyUndos::WatchAd_Skip_Complete(bool success) {
  Log::Info(std::string("Watch ad skip complete! ") + TrueFalse(success));
  if (!success) return;
  Close();
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  // The skip is recorded as spent (its time, its count) once its replay has won the hole.
  if (skipHole) skipHole();
}

void Panel_BuyUndos::RemapReferences(const CloneMap& map) {
  UIContainer_Fade::RemapReferences(map);
  map.Remap(headingText);
  map.Remap(watchAdHintsLabel);
  map.Remap(watchAdHintsKey);
  map.Remap(closeKey);
  map.Remap(hintRect);
}

Panel_BuyUndos* BuildBuyUndos(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "BuyUndos", true);
  auto* panel = frame.holder->AddComponent<Panel_BuyUndos>();
  Attach(*panel, frame);
  const Vector2 size{480, 330};
  GameObject* card = MakeCard(frame, "OfferCard", {0, 40}, size, theme);
  GameObject* title = Box(*card, "OfferHeading", {0.5f, 1}, {0, -24}, {440, 60});
  panel->headingText = TextIn(*title, 32, TextAnchor::MiddleCenter);
  panel->headingText->wrap = false;
  KeyButton watch = MakeKeyButton(*card, *panel, "WatchAdHintsButton", {0.5f, 0.5f}, {0, -8},
                                  {420, 100}, theme.colUIBack_NextHole.WithAlpha(0.97f), "", 24);
  watch.label->wrap = true;
  watch.key->onSubmit.Add([panel] { panel->OnClicked_WatchAd_Hints(); });
  KeyButton close = MakeKeyButton(*card, *panel, "OfferCloseButton", {0.5f, 0}, {0, 24}, {220, 62},
                                  theme.colUIBack_Corners.WithAlpha(0.95f), "PANEL_CLOSE", 24);
  close.key->onSubmit.Add([panel] { panel->Close(); });
  watch.key->selectOnDown = close.key;
  close.key->selectOnUp = watch.key;
  panel->watchAdHintsKey = watch.key;
  panel->watchAdHintsLabel = watch.label;
  panel->closeKey = close.key;
  panel->hintRect = watch.object->GetComponent<RectTransform>();
  panel->defaultKey = watch.key;
  return panel;
}

}  // namespace brevant
