// The advert-offer panel's rules: opening on the hint offer, closing, and the advert handlers.
#include "ui/panel_buy_undos.h"

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "presentation/sm.h"
#include "puzzle/hole.h"
#include "ui/panel_notification.h"
#include "ui/ui_score.h"

namespace brevant {
namespace {

// Offers a rewarded break on a card and turns its outcome into hints or a skipped hole. Opening
// takes the container focus, and while the card is open Update keeps the watch button in step with
// whether a break is available. A press only starts the break; the reward is given in the
// callback, and only on success. isOpen ties these paths together: it keeps a second open from
// taking the focus again and a second close from stepping back twice.
void Play(SFXType t) {
  if (SM::inst) SM::inst->PlaySFX(t);
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void Panel_BuyUndos::ShowToBuyHint() {
  heading = "OUT OF HINTS";
  LM* lm = LM::inst;
  if (GM* gm = GM::inst) {
    const bool complete = lm && lm->currentHole && lm->currentHole->complete;
    gm->LogAnalytics("Open_Shop", {{"From", std::string("Hints")},
                                   {"Type", std::string(ToString(lm ? lm->currentGameType : GameType::Campaign))},
                                   {"Complete", complete}});
  }
  if (!isOpen) {
    isOpen = true;
    OnFocusGained();
  }
}

void Panel_BuyUndos::OnFocusGained() {
  Play(SFXType::UI_UPSELL_OPEN);
  advertKeyEnabled = GM::inst && GM::inst->IsAdAvailable();
}

void Panel_BuyUndos::Close() {
  if (!isOpen) return;
  isOpen = false;
  Play(SFXType::UI_UPSELL_CLOSE);
}

void Panel_BuyUndos::OnClicked_WatchAd_Hints() {
  if (GM::inst) GM::inst->PlayAd([this](bool success) { WatchAd_Hints_Complete(success); });
}

void Panel_BuyUndos::OnClicked_WatchAd_Skip() {
  if (GM::inst) GM::inst->PlayAd([this](bool success) { WatchAd_Skip_Complete(success); });
}

void Panel_BuyUndos::WatchAd_Hints_Complete(bool success) {
  Log::Info(std::string("Watch ad hint complete! ") + TrueFalse(success));
  // Without success the card is left as it is, so the player can try again or close it.
  if (!success) return;
  // The hints go in before the score display is updated below, so that update runs with the new
  // count in place.
  if (LM::inst) LM::inst->GrantRewardedHints(kRewardHints);
  Close();
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  if (Panel_Notification::inst)
    Panel_Notification::inst->ShowNotificationFormat("BONUS_HINTS", 3, {std::to_string(kRewardHints)});
}

void Panel_BuyUndos::WatchAd_Skip_Complete(bool success) {
  Log::Info(std::string("Watch ad skip complete! ") + TrueFalse(success));
  if (!success) return;
  // Closing comes before the skip, so the replay does not start under the card. A skip's break can
  // also be started without opening the card, and then Close does nothing.
  Close();
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  // The skip is recorded as spent (its time, its count) once its replay has won the hole.
  if (LM::inst) LM::inst->SkipLevel();
}

}  // namespace brevant
