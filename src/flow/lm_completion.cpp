// The hole completion sequence: the laid faces flash and lift away while the ground under them
// shrinks, the first solution's rewards and achievements are recorded, the recording stops, the
// screenshot is taken, scores are reported and the next-hole screen opens.
#include <algorithm>
#include <memory>
#include <string>

#include "capture/brevant_gif_recorder.h"
#include "capture/gif_camera.h"
#include "capture/screenshot_camera.h"
#include "capture/share_texts.h"
#include "flow/board_queries.h"
#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "presentation/sm.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/text/lm_localization.h"

namespace brevant {
namespace {

constexpr float kFaceStep = 0.044f;

void Unlock(LM& m, const char* id) {
  if (m.gm) m.gm->UnlockAchievement(id);
}

}  // namespace

void LM::WinLevel() {
  ++winLevelCalls;
  if (winInProcess) return;
  winInProcess = true;
  if (IsTutorialLevel()) {
    if (Panel_Tutorial::inst) {
      Panel_Tutorial::inst->ShowTutoral_Hole1_End(false, nullptr);
      Panel_Tutorial::inst->ShowTutoral_Easy(true);
    }
    currentHole->ToggleHintPiecesTutorial(false);
  }
  if (UIScore::inst) {
    UIScore::inst->FadeOut_Undo();
    UIScore::inst->FadeOut_Skip();
  }
  if (SM::inst) {
    SM::inst->PlaySFX(SFXType::UNFOLD_WIN);
    SM::inst->PlayEmbelishment();
  }
  state = GameState::Over;
  // The sequence belongs to the hole it celebrates: it ends with the hole if a tool drops it.
  if (currentHole) currentHole->StartRoutine(FlashPieces());
  else winInProcess = false;
  solvedInMoves = moveCount;
  moveCount = 0;
  moves.clear();
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
}

Routine LMFlow::FlashPieces() {
  LM& m = lm();
  Hole* hole = m.currentHole;
  // However the sequence ends (its last step, or its hole destroyed under it) the level is
  // left free to move on.
  struct EndOfSequence {
    LM* lm;
    ~EndOfSequence() {
      if (LM::inst != lm) return;  // the level manager itself is gone
      lm->isFlashingPieces = false;
      lm->winInProcess = false;
    }
  } sequenceEnd{&m};
  SaveData fallback;
  SaveData& save = m.saveData ? *m.saveData : fallback;
  const bool daily = hole->holeType == GameType::Daily;
  const SystemTime now = m.gm ? m.gm->GetNowTime() : std::chrono::system_clock::now();

  m.DisableBottomButtons(true);
  m.isFlashingPieces = true;
  const bool actualFlash = !m.placedItemsRenderers.empty() && hole->hole > 6;
  if (actualFlash) {
    const char* heading = daily ? "SS_HEADING_DAILY" : "SS_HEADING_CAMPAIGN";
    screenshotHeading = LMLocalization::GetLocalizedFormat(
        heading, {daily ? ShortDate(now) : std::to_string(hole->hole)});
    if (recorderCamera && m.camera) recorderCamera->orthographicSize = m.camera->orthographicSize;
    currentGifType = hole->holeType;
    Log::Info(std::string("Finished recording gif type: ") + (daily ? "Daily" : "Campaign"));
    if (recorderCam) recorderCam->Show(true);
    co_await NextFrame();
    if (recorder2) {
      recorder2->ClearMemory();
      recorder2->StartRecorder();
    }
    gifSaveComplete = false;
  }

  SetGrid(0);
  if (UIScore::inst) UIScore::inst->ShowButtons(false);
  // The flash settles on the laid colour warmed a little.
  Color flash = Color::White();
  const std::vector<Renderer*> faces = m.placedItemsRenderers;
  if (!faces.empty() && faces.front()->material()) {
    const Color laid = faces.front()->material()->color();
    flash = {laid.r * 1.1f, laid.g * 0.9f, laid.b * 0.9f, laid.a};
  }
  for (Renderer* r : m.placedItemsAllRenderers)
    if (std::find(faces.begin(), faces.end(), r) == faces.end()) r->SetEnabled(false);
  hole->ToggleHintPieces(false);

  if (!m.aiActive) {
    if (SM::inst)
      SM::inst->PlayHarp(static_cast<float>(std::clamp(static_cast<int>(faces.size()), 1, 26)) *
                         kFaceStep / 1.144f);
    // The faces go one after another, 0.044 s apart: each one's flash, lift and shrinking tile
    // are tweens that wait their turn, so nothing here holds a face across frames (a tool may
    // clear the board while they run; a destroyed object's tweens end with it).
    const Vector3 origin = hole->transform().position();
    float delay = 0;
    for (Renderer* r : faces) {
      GameObject& face = r->gameObject();
      if (face.destroyed()) continue;
      // Each face flashes on its own: it gets its own copy of the shared material, kept alive
      // by its tween for as long as the tween runs.
      if (r->sharedMaterial) {
        r->sharedMaterial = std::make_shared<Material>(*r->sharedMaterial);
        Tween::MaterialColor(*r->sharedMaterial, "_Color", flash, 0.1f)
            .SetFrom({1, 1, 1, flash.a})
            .SetDelay(delay)
            .OnComplete([keep = r->sharedMaterial] {});
      }
      const Vector3 at = face.transform().position();
      Tween::MoveLocal(face, face.transform().localPosition() + Vector3{0, 50, 0}, 2.5f)
          .SetEase(Ease::OutQuad)
          .SetDelay(delay);
      if (GameObject* ground = GroundTileUnder(m, {at.x, 0, at.z})) {
        Tween::Scale(*ground, {0.8f, 1, 0.8f}, 1).SetEase(Ease::InOutQuad).SetDelay(delay);
        Tween::Value(*ground, 0, 1, delay, [](float) {}).OnComplete([ground] {
          ground->SendMessage("Complete");
        });
        const Vector3 g = ground->transform().position() - origin;
        hole->shrinkPositions.push_back({g.x, g.z});
      }
      delay += kFaceStep;
    }
    co_await Wait(delay);
  }
  if (hole->holeType == GameType::Campaign && hole->hole == 1 && Panel_Tutorial::inst &&
      Panel_Tutorial::inst->root)
    Panel_Tutorial::inst->root->SetActive(false);

  if (daily && !save.dailyComplete) {
    save.LogDailyCompleted(now);
    const int streak = save.GetCurrentDailyStreak(now);
    if (streak > 2) Unlock(m, "DAILY_STREAK");
    m.DisableBottomButtons(false);
    save.dailyComplete = true;
    if (m.gm)
      m.gm->LogAnalytics("Daily_Complete", {{"Number Undos", save.dailyUndoesUsed},
                                            {"Daily Hole", hole->hole},
                                            {"Daily Streak", streak}});
    if (Panel_Daily_Complete::inst) Panel_Daily_Complete::inst->Toggle(true);
  }

  if (UINextHole::inst) UINextHole::inst->HideBonusLine();
  hole->ToggleHintPieces(false);
  const int spare = m.GetNumberOfShapesInPallette();
  if (spare < 1 || save.hole < 6) {
    if (UINextHole::inst) UINextHole::inst->PopulateBonusText("");
  } else {
    bonusUndo = spare;
    if (!hole->holeBonusesAwarded) {
      save.ModifyHints(bonusUndo);
      save.sparePiece += 1;
      hole->holeBonusesAwarded = true;
      if (!daily) Unlock(m, "SPARE");
      if (m.gm) m.gm->somethingCoolHappened = true;
      // The bonus equals the spare pieces, so the one count chooses the plural form of both.
      const std::string text = LMLocalization::GetLocalizedFormat(
          "HINTBONUS", {std::to_string(bonusUndo), std::to_string(spare)});
      if (UINextHole::inst) UINextHole::inst->PopulateBonusText(text);
      // The hints won rise from the end tile.
      if (Panel_ScorePickup::inst && hole->endPosition)
        Panel_ScorePickup::inst->DeployScorePickup(hole->endPosition->position() + Vector3{0, 1, 0},
                                                   "+" + std::to_string(bonusUndo), Color::White(),
                                                   1.5f, 1.2f, 30);
    }
  }

  if (!hole->complete) {
    hole->complete = true;
    if (daily) Unlock(m, "DAILY");
    if (!daily && hole->hole > 9) Unlock(m, "LEVEL10");
    if (Panel_Themes::inst && Panel_Themes::inst->CheckAllUnlocked()) Unlock(m, "THEME");
    if (m.gm)
      m.gm->LogAnalytics("Hole_Complete", {{"HintCount", save.hintCount},
                                           {"NumUndo", save.undoesUsedOnCurrentHole},
                                           {"BonusHints", bonusUndo},
                                           {"Skipped", save.lastSkipped}});
  }

  if (hole->endPosition)
    Tween::MoveLocal(hole->endPosition->gameObject(),
                     hole->endPosition->localPosition() + Vector3{0, 50, 0}, 1)
        .SetEase(Ease::InQuad);
  if (actualFlash) {
    gifSaveStartTime = Time::unscaledTime();
    gifSaved = false;
    if (recorder2) recorder2->StopRecorder();
    if (recorderCam) recorderCam->Show(false);
  }
  m.SaveGame(true, true);
  co_await Wait(1);

  if (shareBounceGO) shareBounceGO->SetActive(true);
  if (hole->startPosition && hole->endPosition) {
    Transform& end = *hole->endPosition;
    const Vector3 lifted = end.position();
    end.SetPosition({lifted.x, 0, lifted.z});
    hole->startPosition->gameObject().SetActive(true);
    if (ScreenshotCamera::inst) ScreenshotCamera::inst->TakeScreenshot();
    hole->startPosition->gameObject().SetActive(false);
    end.SetPosition(lifted);
  }
  co_await NextFrame();

  if (m.gm && m.gm->IsSignedIn()) {
    const ServiceSettings& s = m.gm->platform.settings;
    if (daily) {
      m.gm->ReportScore(save.numDaily, s.dailyCountBoard);
      m.gm->ReportScore(save.highestDailyStreak, s.dailyStreakBoard);
    } else {
      m.gm->ReportScore(hole->hole, s.campaignBoard);
    }
  }
  m.isFlashingPieces = false;
  if (!daily) {
    const int n = hole->hole;
    if ((n == 10 || n == 25 || (n > 49 && n % 5 == 0)) && m.gm) m.gm->somethingCoolHappened = true;
    if (UINextHole::inst) UINextHole::inst->Open();
  } else if (m.currentGameType == GameType::Daily) {
    m.DisableBottomButtons(false);
  }
  m.winInProcess = false;
}

}  // namespace brevant
