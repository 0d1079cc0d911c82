// The HUD's refreshes, button fades, tips and pulses.
#include "ui/hud/ui_score.h"

#include "persistence/save_data.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/color_palette.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "ui/text/lm_localization.h"
#include "ui/text/localization_label.h"
#include "ui/text/text_format.h"
#include "ui/widgets/ui_key.h"

namespace brevant {

UIScore* UIScore::inst = nullptr;

namespace {

// Label sizes by language: long words get smaller type so they stay inside their buttons.
struct HudFontSizes {
  int headingDaily, headingCampaign, skip, undo, hint;
};

HudFontSizes SizesFor(LanguageCode l) {
  switch (l) {
    case LanguageCode::RU:
      return {27, 28, 16, 22, 20};
    case LanguageCode::KO:
      return {40, 40, 16, 28, 28};
    case LanguageCode::JA:
      return {30, 32, 20, 28, 28};
    case LanguageCode::DE:
      return {40, 40, 22, 21, 25};
    case LanguageCode::FR:
      return {32, 32, 22, 28, 28};
    case LanguageCode::IT:
      return {30, 32, 24, 28, 28};
    case LanguageCode::ES:
      return {40, 40, 24, 28, 28};
    case LanguageCode::ZH_CN:
    case LanguageCode::ZH_TW:
      return {30, 40, 28, 28, 28};
    default:
      return {40, 40, 28, 28, 28};
  }
}

HudFontSizes Sizes() { return SizesFor(LMLocalization::CurrentLanguage()); }

bool BlockedByLevel(const Board& board) {
  return board.clearingPuzzle || board.rebuildingLevel || board.isSkipping;
}

bool DailyPlay(const Board* board) { return board && board->currentGameType == GameType::Daily; }

bool HoleComplete(const Board& board) { return board.currentHole && board.currentHole->complete; }

}  // namespace

void UIScore::Awake() {
  inst = this;
  if (canvasGroup) canvasGroup->alpha = 0;
  if (undoes) defaultUndoCol = undoes->color;
  if (_offsetRect) _offsetRect->anchoredPosition = kHiddenPosition;
}

void UIScore::OnEnable() {
  LMLocalization::onChangedLanguage.Add(this, [this] { UpdateScore(true); });
}

void UIScore::OnDisable() { LMLocalization::onChangedLanguage.Remove(this); }

void UIScore::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer::OnDestroy();
}

bool UIScore::Visible(const CanvasGroup* g) { return g && g->alpha > 0; }

void UIScore::FadeButton(CanvasGroup* group, bool show) {
  if (!group) return;
  Tween::CancelComponent(*group);
  Tween::Alpha(*group, show ? 1.0f : 0.0f, kButtonFadeSeconds);
  group->interactable = show;
  group->blocksRaycasts = show;
}

void UIScore::SetButtonNow(CanvasGroup* group, bool show) {
  if (!group) return;
  Tween::CancelComponent(*group);
  group->alpha = show ? 1.0f : 0.0f;
  group->interactable = show;
  group->blocksRaycasts = show;
}

void UIScore::SyncKeys() {
  if (undoKey) undoKey->SetDisabled(!undoOffered);
  if (hintKey) hintKey->SetDisabled(!hintOffered);
  if (skipKey) skipKey->SetDisabled(!skipOffered);
}

void UIScore::ShowUI(bool state) {
  uiShown = state;
  if (!_offsetRect) {
    if (state) UpdateScore(false);
    return;
  }
  Tween::CancelComponent(*_offsetRect);
  if (state) {
    UpdateScore(false);
    Tween::AnchoredPosition(*_offsetRect, kShownPosition, 1).SetEase(Ease::OutQuad);
  } else {
    Tween::AnchoredPosition(*_offsetRect, kHiddenPosition, 1).SetEase(Ease::InQuad);
  }
}

void UIScore::UpdateScore(bool lanChanged) {
  // The settings panel's mode button is set here too, once that panel exists.
  Board* board = Board::inst;
  const SaveData* save = board ? board->saveData : nullptr;
  HudFontSizes sizes = Sizes();
  if (level) {
    if (DailyPlay(board)) {
      level->text = LMLocalization::GetLocalizedStringRaw("DAILY");
      level->wrap = true;
      level->fontSize = sizes.headingDaily;
    } else {
      int hole = save ? save->hole : 1;
      level->wrap = false;
      // "Hole 12" on every hole: a bare number from some hole on reads as a score.
      level->text = Format(LMLocalization::GetLocalizedStringRaw("SS_HEADING_CAMPAIGN"), hole);
      level->fontSize = sizes.headingCampaign;
    }
  }
  if (skips) {
    skips->text = LMLocalization::GetLocalizedStringRaw("SKIP");
    skips->fontSize = sizes.skip;
  }
  if (!lanChanged && canvasGroup && canvasGroup->alpha < 1) {
    if (!hudFade_ || !IsRoutineRunning(hudFade_)) hudFade_ = StartRoutine(FadeInHud());
  } else {
    UpdateText();
  }
  ready = true;
}

Routine UIScore::FadeInHud() {
  while (canvasGroup && canvasGroup->alpha < 1) {
    canvasGroup->alpha += scene().time().deltaTime;
    co_await NextFrame();
  }
  if (canvasGroup) canvasGroup->alpha = 1;
}

void UIScore::Show(bool state) {
  if (!state) return;
  if (hudFade_) StopRoutine(hudFade_);
  hudFade_ = StartRoutine(FadeOutHud());
}

Routine UIScore::FadeOutHud() {
  while (canvasGroup && canvasGroup->alpha > 0) {
    canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - scene().time().deltaTime);
    co_await NextFrame();
  }
}

void UIScore::UpdateText() {
  UpdateText_Undos();
  UpdateText_Hints();
}

void UIScore::UpdateText_Undos() {
  Board* board = Board::inst;
  if (!board || BlockedByLevel(*board)) return;
  if (undoes) {
    undoes->text = LMLocalization::GetLocalizedStringRaw("UNDO");
    undoes->fontSize = Sizes().undo;
  }
  bool noMove = board->moves.empty();
  if (!DailyPlay(board)) {
    undoOffered = !(noMove || HoleComplete(*board));
    // Only a change of state is faded; a button already where it should be is left alone.
    if (!undoOffered && Visible(canvasUndo)) FadeButton(canvasUndo, false);
    else if (undoOffered && canvasUndo && canvasUndo->alpha < 1) FadeButton(canvasUndo, true);
  } else {
    bool dailyDone = board->saveData && board->saveData->dailyComplete;
    undoOffered = !(dailyDone || noMove || HoleComplete(*board));
    FadeButton(canvasUndo, undoOffered);
  }
  SyncKeys();
}

void UIScore::UpdateText_Hints() {
  Board* board = Board::inst;
  if (!board || BlockedByLevel(*board)) return;
  const SaveData* save = board->saveData;
  if (DailyPlay(board)) {
    FadeButton(canvasHint, false);
    FadeButton(canvasSkip, false);
    hintOffered = skipOffered = false;
    SyncKeys();
    return;
  }
  int hole = save ? save->hole : 1;
  int used = save ? save->hintCount : 0;
  if (hole < 4) {
    // The first holes teach the rolls: no help buttons yet.
    for (CanvasGroup* g : {canvasHint, canvasSkip}) {
      if (!g) continue;
      g->gameObject().SetActive(false);
      SetButtonNow(g, false);
    }
    hintOffered = skipOffered = false;
  } else if (used < 3) {
    if (canvasHint && canvasHint->alpha == 0) {
      bool wasInactive = !canvasHint->gameObject().activeSelf();
      canvasHint->gameObject().SetActive(true);
      if (wasInactive) {
        hintTipDue = true;
        movedSinceHintTipDue = false;
        secondsWithoutProgress = 0;
      }
    }
    if (canvasHint && canvasHint->alpha < 1) FadeButton(canvasHint, true);
    if (canvasSkip) {
      if (Visible(canvasSkip)) FadeButton(canvasSkip, false);
      canvasSkip->interactable = canvasSkip->blocksRaycasts = false;
    }
    if (hints) {
      hints->text = LMLocalization::GetLocalizedStringRaw("HINT");
      hints->fontSize = Sizes().hint;
    }
    hintOffered = true;
    skipOffered = false;
  } else if (hole >= 5) {
    // Every hint of the hole is used: the skip button takes the hint button's place.
    FadeButton(canvasHint, false);
    hintOffered = false;
    if (!HoleComplete(*board) && canvasSkip) {
      canvasSkip->gameObject().SetActive(true);
      if (canvasSkip->alpha == 0) FadeButton(canvasSkip, true);
      canvasSkip->interactable = canvasSkip->blocksRaycasts = true;
      skipOffered = true;
    }
  }
  SyncKeys();
}

void UIScore::ShowButtons(bool state) {
  Board* board = Board::inst;
  if (board && (board->clearingPuzzle || board->rebuildingLevel)) return;
  UpdateText_Undos();
  ShowHintButton(state);
}

void UIScore::ShowHintButton(bool state) {
  Board* board = Board::inst;
  if (!canvasHint) return;
  if (!board || board->state == GameState::Logo) {
    Tween::CancelComponent(*canvasHint);
    canvasHint->alpha = state ? 1.0f : 0.0f;
  } else {
    Tween::CancelComponent(*canvasHint);
    Tween::Alpha(*canvasHint, state ? 1.0f : 0.0f, kButtonFadeSeconds);
    if (!state && canvasSkip) {
      if (Visible(canvasSkip)) FadeButton(canvasSkip, false);
      canvasSkip->interactable = false;
      skipOffered = false;
    }
  }
  canvasHint->interactable = state;
  hintOffered = state;
  SyncKeys();
}

void UIScore::TurnOffForSwitch() {
  for (CanvasGroup* g : {canvasUndo, canvasHint}) {
    if (!g) continue;
    Tween::CancelComponent(*g);
    g->alpha = 0;
    g->interactable = false;
  }
  undoOffered = hintOffered = false;
  SyncKeys();
}

void UIScore::FadeOut_Undo() {
  if (Visible(canvasUndo)) FadeButton(canvasUndo, false);
  undoOffered = false;
  SyncKeys();
}

void UIScore::FadeOut_Skip() {
  if (Visible(canvasSkip)) {
    FadeButton(canvasSkip, false);
    skipOffered = false;
  } else if (Visible(canvasHint)) {
    FadeButton(canvasHint, false);
    hintOffered = false;
  }
  SyncKeys();
}

void UIScore::FadeOutHintCounter(float seconds) {
  hintOffered = false;
  if (canvasHint) {
    Tween::CancelComponent(*canvasHint);
    Tween::Alpha(*canvasHint, 0, seconds);
    canvasHint->interactable = canvasHint->blocksRaycasts = false;
  }
  SyncKeys();
}

void UIScore::ShowSkipButton(bool show) {
  if (canvasSkip) canvasSkip->gameObject().SetActive(show);
  if (!show) skipOffered = false;
  else UpdateText_Hints();
  SyncKeys();
}

void UIScore::SetIcon() {
  bool daily = DailyPlay(Board::inst);
  if (iconCampaign) iconCampaign->SetActive(!daily);
  if (iconDaily) iconDaily->SetActive(daily);
}

void UIScore::FlashUndoText() {
  if (!undoes) return;
  Tween::CancelGraphic(*undoes);
  undoes->color = ColorPalette::Current().colUndo;
  Tween::GraphicColor(*undoes, defaultUndoCol, 0.5f);
}

void UIScore::ToggleUndoTutorial(bool state) {
  undoTutorialShown = state;
  if (!undoTutorial || undoTutorial->alpha == (state ? 1.0f : 0.0f)) return;
  StartRoutine(ShowUndoTip(state));
}

Routine UIScore::ShowUndoTip(bool state) {
  CanvasGroup* tip = undoTutorial;
  Tween::CancelComponent(*tip);
  if (state && !tip->gameObject().activeSelf()) {
    co_await Wait(0.5);
    tip->gameObject().SetActive(true);
    PlaySound(SFXType::TUTORIAL_4);
  }
  Tween::Alpha(*tip, state ? 1.0f : 0.0f, 0.5f);
}

void UIScore::FadeTip(CanvasGroup* tip, bool state) {
  if (!tip) return;
  if ((state && tip->alpha == 1) || (!state && tip->alpha == 0)) return;
  if (state && !tip->gameObject().activeSelf()) {
    tip->gameObject().SetActive(true);
    PlaySound(SFXType::TUTORIAL_RECURRING);
  }
  Tween::CancelComponent(*tip);
  Tween::Alpha(*tip, state ? 1.0f : 0.0f, 0.5f);
}

void UIScore::ToggleHintTutorial(bool state) {
  hintTutorialShown = state;
  FadeTip(hintTutorial, state);
}

void UIScore::NoteProgress() {
  movedSinceHintTipDue = true;
  secondsWithoutProgress = 0;
}

void UIScore::NoteLooksStuck() {
  if (!hintTipDue || !hintOffered) return;
  hintTipDue = false;
  ToggleHintTutorial(true);
}

void UIScore::ToggleResetTutorial(bool state) {
  resetTutorialShown = state;
  if (state && resetTutorial && !resetTutorial->gameObject().activeSelf() && resetLabel) {
    // Said the way this screen resets: a hard press where it feels pressure, a long press
    // elsewhere.
    resetLabel->stringID =
        GameInput().touchPressureSupported() ? "MANY_UNDO_3DTOUCH" : "MANY_UNDO_LONG";
    resetLabel->UpdateText();
  }
  FadeTip(resetTutorial, state);
}

void UIScore::Update() {
  // A tip points at a button of the hole in play: none is in play while a screen covers the board.
  if (tipsLayer) tipsLayer->alpha = boardCovered && boardCovered() ? 0.0f : 1.0f;
  if (!ready) return;
  if (hintTipDue && hintOffered && movedSinceHintTipDue && !(boardCovered && boardCovered())) {
    secondsWithoutProgress += scene().time().deltaTime;
    if (secondsWithoutProgress >= kStuckSeconds) NoteLooksStuck();
  }
  float t = static_cast<float>(scene().time().time);
  // A button's overlay pulses while its tip is showing.
  auto pulse = [t](CanvasGroup* overlay, const CanvasGroup* tip, float rate) {
    if (!overlay) return;
    if (tip && tip->gameObject().activeInHierarchy() && tip->alpha >= 0.1f)
      overlay->alpha = PingPong(t * rate, 1) + 0.3f;
    else if (overlay->alpha < 1) overlay->alpha = 1;
  };
  pulse(buttonHintFlahser, hintTutorial, 2.5f);
  pulse(buttonUndoFlahser, undoTutorial, 2.5f);
}

bool UIScore::PressHint() {
  if (!hintOffered || !canvasHint || !canvasHint->interactable) return false;
  if (onHint.empty()) Log::Info("UIScore - the hint button has no action in this build");
  onHint.Invoke();
  return true;
}

bool UIScore::PressSkip() {
  if (!skipOffered || !canvasSkip || !canvasSkip->interactable) return false;
  if (onSkip.empty()) Log::Info("UIScore - the skip button has no action in this build");
  onSkip.Invoke();
  return true;
}

UIKey* UIScore::FirstOfferedKey() const {
  for (UIKey* k : {undoKey, hintKey, skipKey})
    if (k && !k->disabled) return k;
  return nullptr;
}

void UIScore::OnGainedFocus() {
  if (UIKey* k = FirstOfferedKey(); k && k != currentKey) SetSelected(k);
}

void UIScore::RemapReferences(const CloneMap& map) {
  UIContainer::RemapReferences(map);
  map.Remap(_offsetRect);
  map.Remap(level);
  map.Remap(undoes);
  map.Remap(hints);
  map.Remap(skips);
  for (CanvasGroup** g :
       {&canvasGroup, &canvasUndo, &canvasHint, &canvasSkip, &buttonUndoFlahser, &buttonHintFlahser,
        &undoTutorial, &hintTutorial, &resetTutorial, &tipsLayer})
    map.Remap(*g);
  map.Remap(resetLabel);
  map.Remap(iconCampaign);
  map.Remap(iconDaily);
  map.Remap(undoKey);
  map.Remap(hintKey);
  map.Remap(skipKey);
}

}  // namespace brevant
