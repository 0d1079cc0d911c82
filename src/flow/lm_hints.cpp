// Hints: free tutorial help on the first holes, then the stock, the out-of-hints offer, and the
// stock's refill by a rewarded break.
#include <algorithm>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "presentation/play_sound.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/screens/panel_buy_undos.h"

namespace brevant {
namespace {

// Caps hintCount on both paths of Hint, the free one and the one paid from stock.
constexpr int kHintsPerHole = 3;
constexpr int kLastFreeHintHole = 4;

}  // namespace

void LM::Hint() {
  PlaySound(SFXType::UI_BUTTON_DOWN);
  if (!saveData || !currentHole) return;
  SaveData& save = *saveData;
  UIScore* hud = UIScore::inst;
  if (save.hole <= kLastFreeHintHole && save.hintCount < kHintsPerHole) {
    PlaySound(SFXType::UNFOLD_HINT);
    ++save.hintCount;
    save.usedHint = true;
    currentHole->ToggleHintPieces(true);
    if (hud) {
      hud->hintTipDue = false;
      hud->ToggleHintTutorial(false);
      if (save.hintCount == kHintsPerHole) hud->FadeOutHintCounter(0.5f);
    }
    return;
  }
  if (currentGameType != GameType::Campaign) {
    Log::Warning("Can't use hints if we're not in campaign mode!");
    return;
  }
  // Past the third hint, or past the solution's last shape, there is nothing more to show: no
  // hint is spent for nothing.
  const int shapes =
      static_cast<int>(std::min(currentHole->hintSlotOrder.size(), currentHole->shapeOrder.size()));
  if (save.hintCount >= kHintsPerHole || save.hintCount >= shapes) {
    Log::Warning("Already have hints on for this level...");
    return;
  }
  if (state == GameState::Over) {
    Log::Warning("Hole is already finished...");
    return;
  }
  Panel_BuyUndos* offer = Panel_BuyUndos::inst;
  if (save.hints <= 0 || (offer && offer->isOpen)) {
    Log::Info("out of hints! we should show upsell screen here!");
    if (offer && offer->isOpen) offer->Close();
    else if (offer) offer->ShowToBuyHint();
    return;
  }
  PlaySound(SFXType::UNFOLD_HINT);
  save.ModifyHints(-1);
  save.hintCount = std::clamp(save.hintCount + 1, 0, kHintsPerHole);
  save.usedHint = true;
  SetSlotHints(currentHole->hintSlotOrder[static_cast<size_t>(save.hintCount - 1)], -1);
  if (hud) {
    hud->UpdateText_Hints();
    hud->hintTipDue = false;
    hud->ToggleHintTutorial(false);
  }
  currentHole->ToggleHintPieces(true);
  SaveGame(true, true);
}

// Adds to the stock only; hintCount stays, so the player still has to press for a hint.
void LM::GrantRewardedHints(int amount) {
  if (!saveData) return;
  if (gm) gm->AddHints(amount);
  else saveData->hints += amount;
  ++saveData->adCountHint;
  if (gm)
    gm->LogAnalytics("Currency_In", {{"HintCount", saveData->hintCount},
                                     {"CurrencyType", std::string("Hint")},
                                     {"Amount", amount},
                                     {"Source", std::string("AD")}});
  SaveGame(true, true);
}

}  // namespace brevant
