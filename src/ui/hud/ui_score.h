// The in-game HUD: the heading (hole number or daily title), the undo, hint and skip buttons
// with their labels, the tips that point at them, and the campaign / daily icons. It is a
// container whose keys are the buttons, so the keyboard can move between them.
#pragma once

#include <functional>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/ui/ui_event.h"
#include "ui/widgets/ui_container.h"

namespace brevant {

class CanvasGroup;
class LocalizationLabel;
class RectTransform;
class Text;

class UIScore : public ComponentOf<UIScore, UIContainer> {
 public:
  static UIScore* inst;
  static constexpr Vector2 kShownPosition{-40, -40};
  static constexpr Vector2 kHiddenPosition{200, 200};
  static constexpr float kButtonFadeSeconds = 0.5f;

  RectTransform* _offsetRect = nullptr;
  Text* level = nullptr;
  Text* undoes = nullptr;
  Text* hints = nullptr;
  Text* skips = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  CanvasGroup* canvasUndo = nullptr;
  CanvasGroup* canvasHint = nullptr;
  CanvasGroup* canvasSkip = nullptr;
  CanvasGroup* buttonUndoFlahser = nullptr;
  CanvasGroup* buttonHintFlahser = nullptr;
  CanvasGroup* undoTutorial = nullptr;
  CanvasGroup* hintTutorial = nullptr;
  CanvasGroup* resetTutorial = nullptr;
  CanvasGroup* tipsLayer = nullptr;  // holds the three tips: hidden while boardCovered says so
  // True while a screen covers the board (the hole-complete screen): no button of the hole is in
  // play, so no tip points at one. Wired by the play world; never covered without it.
  std::function<bool()> boardCovered;
  LocalizationLabel* resetLabel = nullptr;
  GameObject* iconCampaign = nullptr;
  GameObject* iconDaily = nullptr;
  UIKey* undoKey = nullptr;
  UIKey* hintKey = nullptr;
  UIKey* skipKey = nullptr;
  Color defaultUndoCol = Color::White();
  bool ready = false;

  // What the hint and skip buttons do. Their actions belong to the hint and skip work, which
  // subscribes here; until then a press is only logged.
  UIEvent<> onHint, onSkip;

  // What the last refresh decided each button should be (the fades head there).
  bool undoOffered = false, hintOffered = false, skipOffered = false;
  // What the last toggle asked of each tip, and whether the HUD was last slid in or out.
  bool undoTutorialShown = false, hintTutorialShown = false, resetTutorialShown = false;
  bool uiShown = false;
  // The hint tip is asked for when the hint button first comes on a hole, but it waits until the
  // player looks stuck: an undo, a dead end, or kStuckSeconds on the board with no move after the
  // first one. A tip over a hole nobody has touched yet only gets in the way.
  static constexpr float kStuckSeconds = 25.0f;
  bool hintTipDue = false;
  bool movedSinceHintTipDue = false;
  float secondsWithoutProgress = 0;

  void ShowUI(bool state);
  void UpdateScore(bool lanChanged);
  void UpdateText();
  void UpdateText_Undos();
  void UpdateText_Hints();
  // The names the puzzle's rules call the two refreshes by.
  void RefreshUndoCounter() { UpdateText_Undos(); }
  void RefreshHintCounter() { UpdateText_Hints(); }
  void ShowButtons(bool state);
  void ShowHintButton(bool state);
  void TurnOffForSwitch();
  void FadeOut_Undo();
  void FadeOut_Skip();
  // The hint button goes once the free hints of an early hole are spent.
  void FadeOutHintCounter(float seconds);
  // The skip button's object, hidden while a skip replays the hole and back if it fails.
  void ShowSkipButton(bool show);
  void SetIcon();
  void FlashUndoText();
  void ToggleUndoTutorial(bool state);
  void ToggleHintTutorial(bool state);
  // The player moved on the board (a drop or a roll): the stuck clock starts again.
  void NoteProgress();
  // The player took a move back or came to a dead end: a due hint tip shows now.
  void NoteLooksStuck();
  void ToggleResetTutorial(bool state);
  // True fades the whole HUD out; false does nothing.
  void Show(bool state);

  // The buttons' actions, as a click or the keyboard presses them: only while the button is
  // offered and can be pressed.
  bool PressHint();
  bool PressSkip();
  // The first button on offer, where keyboard focus lands; null when none is.
  UIKey* FirstOfferedKey() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnGainedFocus() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  static bool Visible(const CanvasGroup* g);
  // Fades a button's group to shown or hidden over half a second; it takes the pointer only
  // while shown.
  void FadeButton(CanvasGroup* group, bool show);
  void SetButtonNow(CanvasGroup* group, bool show);
  // The keys of buttons not offered are skipped by keyboard navigation.
  void SyncKeys();
  Routine FadeInHud();
  Routine FadeOutHud();
  Routine ShowUndoTip(bool state);
  void FadeTip(CanvasGroup* tip, bool state);

  RoutineId hudFade_ = 0;
};

}  // namespace brevant
