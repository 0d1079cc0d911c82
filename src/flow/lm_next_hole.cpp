// Moving on to the next hole, the saved end state of solved holes, the start and end markers of
// the window, and the small queries the screens make of the flow.
#include <algorithm>
#include <string>

#include "capture/brevant_gif_recorder.h"
#include "flow/board_queries.h"
#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "presentation/color_palette.h"
#include "presentation/music_manager.h"
#include "presentation/play_sound.h"
#include "puzzle/cm.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {

void LMFlow::NextHole() {
  LM& m = lm();
  // Only from a solved hole whose sequence has ended: a second request (a tap and a key in one
  // frame) would skip a hole.
  if (m.state != GameState::Over || m.winInProcess) return;
  m.numberUnfoldsThisLevel = 0;
  if (m.gm) m.gm->somethingCoolHappened = false;
  if (recorder2) recorder2->ClearMemory();
  if (shareBounceGO) shareBounceGO->SetActive(false);
  gifSaved = false;
  processingGifSave = false;

  if (Panel_Leaderboard::inst) Panel_Leaderboard::inst->Close();
  if (Panel_Tutorial::inst) Panel_Tutorial::inst->ShowTutoral_Easy(false);
  if (UINextHole::inst) UINextHole::inst->Close();
  if (Panel_Daily_Complete::inst && Panel_Daily_Complete::inst->infoOpen)
    Panel_Daily_Complete::inst->Toggle(false);

  m.StartRoutine(GenerateNewHole());
  if (m.state != GameState::Playing || !m.currentHole) return;  // no next hole: the routine stopped
  const int n = m.currentHole->hole;
  if (MusicManager::inst) MusicManager::inst->SwitchTheme();

  if (ColorPalette* palette = ColorPalette::inst) {
    if (const int theme = palette->ThemeUnlockedAt(n); theme >= 0) {
      palette->UnlockTheme(theme);
      if (m.gm) m.gm->somethingCoolHappened = true;
    }
  }
  if (m.currentGameType == GameType::Campaign) cachedCurrentHoleNumber = n;
  if (Panel_Settings::inst) Panel_Settings::inst->ShowSettingsButton(true);
  if (Panel_Themes::inst && cachedCurrentHoleNumber > 9) Panel_Themes::inst->ShowThemesButton(true);
  if (cachedCurrentHoleNumber > 9 && m.saveData && !m.saveData->unlockedThemes) {
    m.saveData->unlockedThemes = true;
    if (Panel_Unlocking::inst) Panel_Unlocking::inst->ShowUnlockTheme();
  }
  if (Panel_Tutorial::inst && m.currentHole->startPosition) {
    if (n == 3) Panel_Tutorial::inst->ShowTutorial_Relax(true, m.currentHole->startPosition);
    if (n == 2) Panel_Tutorial::inst->ShowTutoral_Hole2_Start(true, m.currentHole->startPosition);
  }
  if (CM::inst) CM::inst->SetHoleShift(n);
  m.DisableBottomButtons(false);
}

Routine LMFlow::GenerateNewHole() {
  LM& m = lm();
  SaveData* save = m.saveData;
  const GameState stateBefore = m.state;
  if (m.currentHole) m.currentHole->ToggleHintPieces(false);
  m.state = GameState::Setup;
  m.moves.clear();
  if (save) {
    save->campaignMoves.clear();
    save->hintCount = 0;
    save->lastSkipped = false;
    save->undoesUsedOnCurrentHole = 0;
    save->watchedAdThisHole = false;
  }
  PlaySound(SFXType::UI_NEXTLEVEL);
  m.currentShape = nullptr;

  const int next = (save ? save->hole : m.currentHole ? m.currentHole->hole : 0) + 1;
  Hole* hole = m.FindCampaignHole(next);
  if (!hole) {
    // Building a palette and aiming the camera at no hole would leave nothing to play: the
    // solved hole stays on, and the save keeps its number.
    Log::Error("No hole found? This shouldn't happen!");
    m.state = stateBefore;
    co_return;
  }
  if (save) save->hole = next;
  m.currentHole = hole;
  // The old hole's shapes, and the faces they laid, go with the old palette.
  m.SetPallette(hole->palletteUsed);
  UpdateStartEnd();

  m.idealCamTarget = levelCenter = GroundMidpoint(*hole);
  SetGrid(0.5f);
  m.moveCount = 0;
  m.moves.clear();
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  m.SaveGame(true, false);
  m.state = GameState::Playing;
  m.ShowPalette(true);

  co_await NextFrame();
  co_await NextFrame();
  co_await m.ExtendHoleWindow(next);
}

// Puts a solved hole's shrunken ground back from saved offsets. Positions are appended, so a
// second call on the same hole would list them twice.
void LMFlow::ProcessHoleData(Hole& i, const LeanHoleData& lh) {
  const Vector3 origin = i.transform().position();
  for (const SerializedVector2& p : lh.shrinkPositions) {
    // The saved y is a distance along z: origin (10, 0, 5) with entry (1, 2) looks at (11, 0, 7).
    // Where no tile is found, the position is still recorded below.
    if (GameObject* ground = GroundTileUnder(lm(), origin + Vector3{p.x, 0, p.y})) {
      // Shrinks the tile's footprint to 0.8 and keeps its height.
      ground->transform().SetLocalScale({0.8f, 1, 0.8f});
      ground->SendMessage("Complete");
    }
    i.shrinkPositions.push_back({p.x, p.y});
  }
  i.holeBonusesAwarded = lh.bonusAwarded;
}

// Gives 0 when no holes are held.
int LMFlow::GetHighestCurrentHoleNumber() const {
  int highest = 0;
  for (const Hole* h : lm().currentHoles) highest = std::max(highest, h->hole);
  return highest;
}

void LMFlow::UpdateStartEnd() {
  const LM& m = lm();
  const int current = m.saveData ? m.saveData->hole : m.currentHole ? m.currentHole->hole : 0;
  // Hides the markers of every other hole in the window as well as showing the current one's.
  for (Hole* h : m.currentHoles) h->ToggleStartEnd(h->hole == current);
}

void LMFlow::SetGrid(float val) {
  for (const MaterialRef& mat : {landMaterial, landSideMaterial})
    if (mat) mat->SetFloat("_Grid", val);
}

// True from hole 7 on.
bool LMFlow::CanShowDaily() const { return lm().currentHole && lm().currentHole->hole > 6; }

bool LMFlow::SaveGameTypeGifType() const { return lm().currentGameType == currentGifType; }

void LMFlow::RateUs() {
  if (lm().saveData && !lm().saveData->beenRated && lm().gm) lm().gm->OnClickedRateUs();
}

Transform* LMFlow::startPosition() const {
  return lm().currentHole ? lm().currentHole->startPosition : nullptr;
}
Transform* LMFlow::endPosition() const {
  return lm().currentHole ? lm().currentHole->endPosition : nullptr;
}

// Passes the scene pointers of the boot and completion structs through the clone map. A scene
// pointer added to either struct needs its own line here, or it is left unmapped.
void LMFlow::RemapFlow(const CloneMap& map) {
  map.Remap(headphones);
  map.Remap(headphones_back);
  map.Remap(logo);
  map.Remap(tapBegin);
  map.RemapAll(loadingTiles);
  map.RemapAll(switchingTiles);
  map.Remap(loadingTilesGO);
  map.Remap(switchingTilesGO);
  map.Remap(fullScreenFader);
  map.Remap(recorderCamera);
  map.Remap(recorderCam);
  map.Remap(recorder2);
  map.Remap(shareBounceGO);
}

}  // namespace brevant
