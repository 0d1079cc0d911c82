// The skip: the skip panel or the break that pays for it, and the routine that clears the board
// and plays the hole's recorded solution. The skip is spent (its count, its time, which starts
// the 6-hour cooldown) only when that replay wins the hole.
#include <algorithm>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "presentation/play_sound.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_notification.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {
namespace {

constexpr float kSkipRollSeconds = 0.2f;
constexpr float kSkipRollPause = 0.25f;

bool AnyInPlay(const LM& lm) {
  return std::any_of(lm.levelShapesInPlay.begin(), lm.levelShapesInPlay.end(),
                     [](const Shape* s) { return s && s->inPlay; });
}

// Undoes every move, quickly, until no shape is in play; `cleared` is false when an undo makes no
// headway (the board and the moves disagree).
Routine ClearBoard(LM& lm, bool& cleared) {
  cleared = true;
  while (AnyInPlay(lm)) {
    const size_t before = lm.moves.size();
    lm.Undo(kSkipRollSeconds, false);
    co_await Wait(0.05);
    while (lm.undoing) co_await NextFrame();
    if (lm.moves.size() >= before && AnyInPlay(lm)) {
      Log::Error("LM::SkipLevelNow - the board could not be cleared");
      cleared = false;
      co_return;
    }
  }
}

// The skip's reward is spent: counted, timed (the cooldown starts now) and saved.
void SpendSkip(LM& lm) {
  SaveData& save = *lm.saveData;
  const SystemTime now = lm.gm ? lm.gm->GetNowTime() : std::chrono::system_clock::now();
  ++save.adCountSkip;
  save.usedSkip = true;
  save.lastSkipTime = LocalTime(now);
  save.serialisedLastSkipTime = PackLocalTime(now);
  if (lm.gm)
    lm.gm->LogAnalytics("Currency_In", {{"HintCount", save.hintCount},
                                        {"CurrencyType", std::string("Skip")},
                                        {"Amount", 1},
                                        {"Source", std::string("AD")}});
  if (Panel_Notification::inst)
    Panel_Notification::inst->ShowNotificationFormat("BONUS_SKIP", 2, {"15"});
  lm.SaveGame(true, true);
}

}  // namespace

void LM::Skip() {
  const SystemTime now = gm ? gm->GetNowTime() : std::chrono::system_clock::now();
  if (saveData && saveData->usedSkip && saveData->CanSkip(now)) {
    if (Panel_BuyUndos::inst) Panel_BuyUndos::inst->OnClicked_WatchAd_Skip();
    return;
  }
  PlaySound(SFXType::UI_BUTTON_DOWN);
  if (Panel_Skip_Intro::inst) Panel_Skip_Intro::inst->Toggle();
}

void LM::SkipLevel() {
  if (isSkipping) {
    Log::Warning("LM::SkipLevel - a skip is already running");
    return;
  }
  if (state != GameState::Playing || !currentHole || !saveData) {
    Log::Warning("LM::SkipLevel - there is no hole in play to skip");
    return;
  }
  StartRoutine(SkipLevelNow());
}

Routine LM::SkipLevelNow() {
  DisableBottomButtons(true);
  isSkipping = true;
  if (UIScore::inst) {
    UIScore::inst->ShowSkipButton(false);
    UIScore::inst->FadeOut_Undo();
  }
  PlaySound(SFXType::SKIP);
  UIInputHold inputHold(this);
  // The undos that clear the board are the skip's, not the player's.
  const int campaignUndoes = saveData->undoesUsedOnCurrentHole;
  const int dailyUndoes = saveData->dailyUndoesUsed;
  Hole* hole = currentHole;
  bool cleared = false;
  co_await ClearBoard(*this, cleared);
  bool refused = !cleared;
  numberUnfoldsThisLevel = 0;

  const Vector3 start = hole->startPosition ? hole->startPosition->position() : Vector3::Zero();
  for (size_t i = 0; !refused && i < hole->parUnfoldSequence.size() && state == GameState::Playing;
       ++i) {
    const int slot = i < hole->hintSlotOrder.size() ? hole->hintSlotOrder[i] : -1;
    Shape* s = slot >= 0 && static_cast<size_t>(slot) < levelShapesInPlay.size()
                   ? levelShapesInPlay[static_cast<size_t>(slot)]
                   : nullptr;
    if (!s || s->inPlay || i >= hole->unfoldPlaces.size()) {
      Log::Error("LM::SkipLevelNow - the recorded solution names no free shape for step " +
                 std::to_string(i));
      refused = true;
      break;
    }
    s->transform().SetParent(nullptr, true);
    s->SetLayer(Layers::NameToLayer(SHAPES_LAYER), nullptr);
    s->transform().SetLocalScale(Vector3::One());
    s->transform().SetRotation(Quaternion::Identity());
    const float half = s->_collider ? s->_collider->bounds().extents.y : 0.5f;
    s->transform().SetPosition(start + hole->unfoldPlaces[i] + Vector3{0, half, 0} +
                               s->GetPlacementOffset(0));
    if (hole->startPosition) hole->startPosition->gameObject().SetActive(false);
    currentShape = s;
    if (std::find(levelShapesOnBoard.begin(), levelShapesOnBoard.end(), s) ==
        levelShapesOnBoard.end())
      levelShapesOnBoard.push_back(s);
    s->SetInPlay();
    // The win is noted the moment it lands, so that the completion sequence reports the skip.
    auto noteWin = [this] {
      if (state == GameState::Over) saveData->lastSkipped = true;
    };
    noteWin();

    const std::vector<ShapeUnfoldSequence>& list = GetSequenceList(*s, *hole);
    const int seq = hole->parUnfoldSequence[i];
    if (seq < 0 || static_cast<size_t>(seq) >= list.size()) {
      Log::Error("LM::SkipLevelNow - the recorded solution names no sequence " +
                 std::to_string(seq) + " for step " + std::to_string(i));
      refused = true;
      break;
    }
    const std::vector<ShapeMoveDirection> directions = list[static_cast<size_t>(seq)].directions;
    for (size_t k = 0; k < directions.size() && state == GameState::Playing; ++k) {
      if (!s->Unfold(directions[k], kSkipRollSeconds)) {
        Log::Error("LM::SkipLevelNow - roll " + std::to_string(k + 1) + " of shape " +
                   std::to_string(i + 1) + " of the recorded solution is refused");
        refused = true;
        break;
      }
      co_await WaitUntil([s] { return !s->isMoving; });
      noteWin();
      co_await Wait(kSkipRollPause);
    }
    s->SetDestinationRenderers(false);
    co_await Wait(kSkipRollPause);
  }

  const bool won = state == GameState::Over && currentHole == hole;
  if (won) {
    ShowPalette(false);
  } else if (state == GameState::Playing) {
    // What the refused replay laid is taken back: the hole is left untouched, to play or skip
    // again.
    co_await ClearBoard(*this, cleared);
  }
  saveData->undoesUsedOnCurrentHole = campaignUndoes;
  saveData->dailyUndoesUsed = dailyUndoes;
  inputHold.Release();
  isSkipping = false;
  DisableBottomButtons(false);
  if (won) {
    SpendSkip(*this);
  } else {
    Log::Warning(
        "LM::SkipLevelNow - the recorded solution did not solve the hole; the skip is not spent");
    if (UIScore::inst) UIScore::inst->ShowSkipButton(true);
  }
}

}  // namespace brevant
