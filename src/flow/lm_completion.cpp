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

// The steps of one completion sequence, over the hole it celebrates. However the sequence ends
// (its last step, or its hole destroyed under it) the level is left free to move on.
class CompletionSequence {
 public:
  explicit CompletionSequence(LM& m)
      : m_(m),
        hole_(*m.currentHole),
        save_(m.saveData ? *m.saveData : fallback_),
        daily_(hole_.holeType == GameType::Daily),
        now_(m.gm ? m.gm->GetNowTime() : std::chrono::system_clock::now()),
        records_(!m.placedItemsRenderers.empty() && hole_.hole > 6) {}
  ~CompletionSequence() {
    if (LM::inst != &m_) return;  // the level manager itself is gone
    m_.isFlashingPieces = false;
    m_.winInProcess = false;
  }
  CompletionSequence(const CompletionSequence&) = delete;
  CompletionSequence& operator=(const CompletionSequence&) = delete;

  // The hole is recorded for its GIF: from hole 7 on, when a face was laid.
  bool Records() const { return records_; }

  void Begin() {
    m_.DisableBottomButtons(true);
    m_.isFlashingPieces = true;
  }

  // The recording camera takes the board camera's view and the recorder starts afresh.
  Routine StartRecording() {
    const char* heading = daily_ ? "SS_HEADING_DAILY" : "SS_HEADING_CAMPAIGN";
    m_.screenshotHeading = LMLocalization::GetLocalizedFormat(
        heading, {daily_ ? ShortDate(now_) : std::to_string(hole_.hole)});
    if (m_.recorderCamera && m_.camera)
      m_.recorderCamera->orthographicSize = m_.camera->orthographicSize;
    m_.currentGifType = hole_.holeType;
    Log::Info(std::string("Finished recording gif type: ") + (daily_ ? "Daily" : "Campaign"));
    if (m_.recorderCam) m_.recorderCam->Show(true);
    co_await NextFrame();
    if (m_.recorder2) {
      m_.recorder2->ClearMemory();
      m_.recorder2->StartRecorder();
    }
    m_.gifSaveComplete = false;
  }

  // Only the laid faces stay: the grid, the HUD's buttons, the other renderers and the hints go.
  void DimAllButTheFaces() {
    m_.SetGrid(0);
    if (UIScore::inst) UIScore::inst->ShowButtons(false);
    faces_ = m_.placedItemsRenderers;
    // The flash settles on the laid colour warmed a little.
    if (!faces_.empty() && faces_.front()->material()) {
      const Color laid = faces_.front()->material()->color();
      flash_ = {laid.r * 1.1f, laid.g * 0.9f, laid.b * 0.9f, laid.a};
    }
    for (Renderer* r : m_.placedItemsAllRenderers)
      if (std::find(faces_.begin(), faces_.end(), r) == faces_.end()) r->SetEnabled(false);
    hole_.ToggleHintPieces(false);
  }

  // The faces go one after another, 0.044 s apart, to the harp: each one's flash, lift and
  // shrinking tile are tweens that wait their turn, so nothing here holds a face across frames (a
  // tool may clear the board while they run; a destroyed object's tweens end with it). A tool's
  // build (aiActive) skips the show.
  Routine FlashTheFaces() {
    if (m_.aiActive) co_return;
    if (SM::inst)
      SM::inst->PlayHarp(static_cast<float>(std::clamp(static_cast<int>(faces_.size()), 1, 26)) *
                         kFaceStep / 1.144f);
    const Vector3 origin = hole_.transform().position();
    float delay = 0;
    for (Renderer* r : faces_) {
      GameObject& face = r->gameObject();
      if (face.destroyed()) continue;
      // Each face flashes on its own: it gets its own copy of the shared material, kept alive
      // by its tween for as long as the tween runs.
      if (r->sharedMaterial) {
        r->sharedMaterial = std::make_shared<Material>(*r->sharedMaterial);
        Tween::MaterialColor(*r->sharedMaterial, "_Color", flash_, 0.1f)
            .SetFrom({1, 1, 1, flash_.a})
            .SetDelay(delay)
            .OnComplete([keep = r->sharedMaterial] {});
      }
      const Vector3 at = face.transform().position();
      Tween::MoveLocal(face, face.transform().localPosition() + Vector3{0, 50, 0}, 2.5f)
          .SetEase(Ease::OutQuad)
          .SetDelay(delay);
      if (GameObject* ground = GroundTileUnder(m_, {at.x, 0, at.z})) {
        Tween::Scale(*ground, {0.8f, 1, 0.8f}, 1).SetEase(Ease::InOutQuad).SetDelay(delay);
        Tween::Value(*ground, 0, 1, delay, [](float) {}).OnComplete([ground] {
          ground->SendMessage("Complete");
        });
        const Vector3 g = ground->transform().position() - origin;
        hole_.shrinkPositions.push_back({g.x, g.z});
      }
      delay += kFaceStep;
    }
    co_await Wait(delay);
  }

  void CloseTheTutorial() {
    if (hole_.holeType == GameType::Campaign && hole_.hole == 1 && Panel_Tutorial::inst &&
        Panel_Tutorial::inst->root)
      Panel_Tutorial::inst->root->SetActive(false);
  }

  // The first solution of a day's daily: the day logged, the streak, its panel.
  void RecordTheDaily() {
    if (!daily_ || save_.dailyComplete) return;
    save_.LogDailyCompleted(now_);
    const int streak = save_.GetCurrentDailyStreak(now_);
    if (streak > 2) Unlock("DAILY_STREAK");
    m_.DisableBottomButtons(false);
    save_.dailyComplete = true;
    if (m_.gm)
      m_.gm->LogAnalytics("Daily_Complete", {{"Number Undos", save_.dailyUndoesUsed},
                                             {"Daily Hole", hole_.hole},
                                             {"Daily Streak", streak}});
    if (Panel_Daily_Complete::inst) Panel_Daily_Complete::inst->Toggle(true);
  }

  // Shapes left in the palette from hole 6 on are hints won, once a hole.
  void AwardTheSpareShapes() {
    if (UINextHole::inst) UINextHole::inst->HideBonusLine();
    hole_.ToggleHintPieces(false);
    const int spare = m_.GetNumberOfShapesInPallette();
    if (spare < 1 || save_.hole < 6) {
      if (UINextHole::inst) UINextHole::inst->PopulateBonusText("");
      return;
    }
    m_.bonusUndo = spare;
    if (hole_.holeBonusesAwarded) return;
    save_.ModifyHints(m_.bonusUndo);
    save_.sparePiece += 1;
    hole_.holeBonusesAwarded = true;
    if (!daily_) Unlock("SPARE");
    if (m_.gm) m_.gm->somethingCoolHappened = true;
    // The bonus equals the spare pieces, so the one count chooses the plural form of both.
    const std::string text = LMLocalization::GetLocalizedFormat(
        "HINTBONUS", {std::to_string(m_.bonusUndo), std::to_string(spare)});
    if (UINextHole::inst) UINextHole::inst->PopulateBonusText(text);
    // The hints won rise from the end tile.
    if (Panel_ScorePickup::inst && hole_.endPosition)
      Panel_ScorePickup::inst->DeployScorePickup(hole_.endPosition->position() + Vector3{0, 1, 0},
                                                 "+" + std::to_string(m_.bonusUndo), Color::White(),
                                                 1.5f, 1.2f, 30);
  }

  // The hole's first solution: its achievements and its analytics event.
  void RecordTheFirstSolution() {
    if (hole_.complete) return;
    hole_.complete = true;
    if (daily_) Unlock("DAILY");
    if (!daily_ && hole_.hole > 9) Unlock("LEVEL10");
    if (Panel_Themes::inst && Panel_Themes::inst->CheckAllUnlocked()) Unlock("THEME");
    if (m_.gm)
      m_.gm->LogAnalytics("Hole_Complete", {{"HintCount", save_.hintCount},
                                            {"NumUndo", save_.undoesUsedOnCurrentHole},
                                            {"BonusHints", m_.bonusUndo},
                                            {"Skipped", save_.lastSkipped}});
  }

  // The end marker lifts away and the recording stops; its save starts when it is shared.
  void StopTheRecording() {
    if (hole_.endPosition)
      Tween::MoveLocal(hole_.endPosition->gameObject(),
                       hole_.endPosition->localPosition() + Vector3{0, 50, 0}, 1)
          .SetEase(Ease::InQuad);
    if (!records_) return;
    m_.gifSaveStartTime = Time::unscaledTime();
    m_.gifSaved = false;
    if (m_.recorder2) m_.recorder2->StopRecorder();
    if (m_.recorderCam) m_.recorderCam->Show(false);
  }

  // The screenshot shows the hole with its start tile and the end marker back on the ground.
  void TakeTheScreenshot() {
    if (m_.shareBounceGO) m_.shareBounceGO->SetActive(true);
    if (!hole_.startPosition || !hole_.endPosition) return;
    Transform& end = *hole_.endPosition;
    const Vector3 lifted = end.position();
    end.SetPosition({lifted.x, 0, lifted.z});
    hole_.startPosition->gameObject().SetActive(true);
    if (ScreenshotCamera::inst) ScreenshotCamera::inst->TakeScreenshot();
    hole_.startPosition->gameObject().SetActive(false);
    end.SetPosition(lifted);
  }

  void ReportTheScores() {
    if (!m_.gm || !m_.gm->IsSignedIn()) return;
    const ServiceSettings& s = m_.gm->platform.settings;
    if (daily_) {
      m_.gm->ReportScore(save_.numDaily, s.dailyCountBoard);
      m_.gm->ReportScore(save_.highestDailyStreak, s.dailyStreakBoard);
    } else {
      m_.gm->ReportScore(hole_.hole, s.campaignBoard);
    }
  }

  // A campaign hole ends on the hole-complete screen; the daily gives the bottom buttons back.
  void OpenTheNextScreen() {
    m_.isFlashingPieces = false;
    if (!daily_) {
      const int n = hole_.hole;
      if ((n == 10 || n == 25 || (n > 49 && n % 5 == 0)) && m_.gm)
        m_.gm->somethingCoolHappened = true;
      if (UINextHole::inst) UINextHole::inst->Open();
    } else if (m_.currentGameType == GameType::Daily) {
      m_.DisableBottomButtons(false);
    }
    m_.winInProcess = false;
  }

 private:
  void Unlock(const char* id) {
    if (m_.gm) m_.gm->UnlockAchievement(id);
  }

  LM& m_;
  Hole& hole_;
  SaveData fallback_;
  SaveData& save_;
  const bool daily_;
  const SystemTime now_;
  const bool records_;
  std::vector<Renderer*> faces_;
  Color flash_ = Color::White();
};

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
  CompletionSequence sequence(lm());
  sequence.Begin();
  if (sequence.Records()) co_await sequence.StartRecording();
  sequence.DimAllButTheFaces();
  co_await sequence.FlashTheFaces();
  sequence.CloseTheTutorial();
  sequence.RecordTheDaily();
  sequence.AwardTheSpareShapes();
  sequence.RecordTheFirstSolution();
  sequence.StopTheRecording();
  lm().SaveGame(true, true);
  co_await Wait(1);
  sequence.TakeTheScreenshot();
  co_await NextFrame();
  sequence.ReportTheScores();
  sequence.OpenTheNextScreen();
}

}  // namespace brevant
