// The boot: the splash, the wait for the save record, the holes of a fresh or a saved game, and
// the first tap that replays the saved moves and starts play; the loading tile rows.
#include <algorithm>
#include <string>

#include "flow/board_queries.h"
#include "flow/hole_number_repair.h"
#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "presentation/board_marker_colours.h"
#include "presentation/color_palette.h"
#include "presentation/play_sound.h"
#include "puzzle/cm.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_intro.h"
#include "ui/screens/flow_panels.h"

namespace brevant {
namespace {

// One step of a row of tiles: the tile at `index` lights up and fades, the index walks on and
// turns at either end.
void StepTiles(std::vector<Image*>& row, int& index, bool& goingForward) {
  if (row.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(row.size()) - 1);
  if (Image* tile = row[static_cast<size_t>(index)]) {
    tile->color = Color::White().WithAlpha(0.5f);
    Tween::ColorTo(tile->gameObject(), Color::White().WithAlpha(0.1f), 0.5f);
  }
  if (row.size() < 2) return;
  index += goingForward ? 1 : -1;
  if (index >= static_cast<int>(row.size())) {
    index = static_cast<int>(row.size()) - 2;
    goingForward = false;
  } else if (index < 0) {
    index = 1;
    goingForward = true;
  }
}

}  // namespace

LM& LMFlow::lm() { return static_cast<LM&>(*this); }
const LM& LMFlow::lm() const { return static_cast<const LM&>(*this); }

void LMFlow::ProcessDots() {
  if (Time::time() < dotTick) return;
  dotTick = Time::time() + 0.25;
  StepTiles(loadingTiles, loadingTileIndex, goingForward);
}

void LMFlow::ProcessDots_Switching() {
  if (Time::time() < dotTick) return;
  dotTick = Time::time() + 0.25;
  StepTiles(switchingTiles, switchingTileIndex, goingForward);
}

Routine LMFlow::Splash() {
  if (!headphones || !headphones_back || !logo) co_return;
  while (headphones->alpha < 1) {
    headphones->alpha = std::min(1.0f, headphones->alpha + Time::deltaTime());
    co_await NextFrame();
  }
  logo->alpha = 1;
  co_await Wait(2.5);
  while (headphones_back->alpha > 0) {
    headphones_back->alpha -= 0.5f * Time::deltaTime();
    headphones->alpha = std::max(0.0f, headphones->alpha - 2 * Time::deltaTime());
    co_await NextFrame();
  }
  headphones_back->alpha = 0;
  headphones_back->blocksRaycasts = false;  // gone, it no longer stands over the HUD's buttons
  headphones->alpha = 0;
  co_await Wait(1);
}

Routine LMFlow::Boot() {
  LM& m = lm();
  Application::runInBackground = true;
  const bool developerStart = developerStartHole || m.developerStartsDaily;
  if (developerStart || skipSplash) {
    // No splash: the cover goes at once; the logo waits for the tap only when there is one.
    if (headphones_back) {
      headphones_back->alpha = 0;
      headphones_back->blocksRaycasts = false;
    }
    if (logo) logo->alpha = developerStart ? 0.0f : 1.0f;
  } else {
    co_await Splash();
  }
  while (!m.gm || !m.gm->isLoaded || !m.saveData) co_await NextFrame();
  while (!ColorPalette::inst || !ColorPalette::inst->initialised) co_await NextFrame();
  ColorPalette::inst->SetTheme(developerTheme ? *developerTheme : m.saveData->selectedTheme);
  const Palette& theme = ColorPalette::Current();
  const BoardMarkerColours markers = MarkerColoursFor(theme);
  m.possibleMoveColor = markers.rollMarker;
  m.possibleDestinationColor = markers.dropSpot;
  m.hintTileColour = markers.hintTile;
  // The pauses that let the theme and the camera settle after the splash; a start without the
  // splash goes straight on.
  const bool paced = !developerStart && !skipSplash;
  if (paced) co_await Wait(0.6);

  SaveData& save = *m.saveData;
  if (developerStartHole) {
    if (!developerKeepsMoves || save.hole != *developerStartHole) {
      save.campaignMoves.clear();
      save.undoesUsedOnCurrentHole = 0;
    }
    save.hole = *developerStartHole;
  }
  bootedFromSave = developerStartHole || m.gm->loadSuccessful;
  // The window of holes costs a few tens of milliseconds to build: built within one frame, under
  // the loading tiles, instead of spread over a hundred frames or more.
  const bool wasAtOnce = m.aiActive;
  m.aiActive = true;
  if (bootedFromSave) {
    save.hole = RepairedHoleNumber(save.hole);
    co_await BuildSavedGame(paced);
  } else {
    co_await BuildFreshGame();
  }
  if (!m.currentHole) {
    m.aiActive = wasAtOnce;
    Log::Error("LM::Boot - no current hole was built; the game cannot start");
    co_return;
  }

  Log::Warning("Game ready. Number of currentHoles: " + std::to_string(m.currentHoles.size()));
  bool recovered = false;
  while (m.currentHoles.size() <= 3) {
    if (!recovered) Log::Warning("We had less than 4 holes on a load - attempting recovery...");
    recovered = true;
    const int n = m.GetHighestCurrentHoleNumber() + 1;
    co_await m.GenerateHole(n, SeedRandom(n), GameType::Campaign, nullptr);
    Log::Warning("recovery hole built: " + std::to_string(n));
  }
  m.aiActive = wasAtOnce;
  if (recovered) m.SaveGame(false, false);

  if (Panel_Themes::inst) Panel_Themes::inst->SetColours();
  if (m.currentGameType == GameType::Campaign) cachedCurrentHoleNumber = m.currentHole->hole;
  UpdateStartEnd();
  FrameCurrentHole();
  m.state = GameState::Prepare;
  PlaySound(SFXType::PIECE_PLACED_LETGO);
  if (loadingTilesGO) loadingTilesGO->SetActive(false);
  if (developerStartHole) m.StartRoutine(StartGame());
  else if (m.developerStartsDaily) m.StartRoutine(m.StartDeveloperDaily());
}

Routine LMFlow::BuildFreshGame() {
  LM& m = lm();
  m.saveData->hole = 1;
  m.SaveGame(false, false);
  if (UIScore::inst) UIScore::inst->ShowButtons(false);
  co_await m.BuildFreshStart();
  // Today's daily is built beside the campaign from the start, so the daily button finds it.
  m.StartRoutine(m.GenerateNewDaily(m.gm->GetNowTime()));
  m.SaveGame(false, true);
  if (!m.currentHole) co_return;
  m.SetPallette(m.currentHole->palletteUsed);
  if (CM::inst) CM::inst->SetHoleShift(m.currentHole->hole);
}

Routine LMFlow::BuildSavedGame(bool paced) {
  LM& m = lm();
  SaveData& save = *m.saveData;
  const int n = save.hole;
  // Builds may ask for saves, which would capture the holes before their saved end states are
  // back: saving waits until the window is whole, and the records are read from this copy.
  const IntBoolDictionary holesComplete = save.holesComplete, bonusesAwarded = save.bonusesAwarded;
  const std::vector<LeanHoleData> records = save.campaignHoleData;
  m.gm->SetBlockSave(true);
  co_await m.BuildLoadedWindow(n);
  for (Hole* h : m.currentHoles) {
    const bool* done = holesComplete.Find(h->hole);
    if (h->hole < n || (done && *done)) h->complete = true;
    if (const bool* bonus = bonusesAwarded.Find(h->hole); bonus && *bonus)
      h->holeBonusesAwarded = true;
    if (h->hole >= n) continue;
    for (const LeanHoleData& r : records)
      if (r.hole == h->hole) {
        ProcessHoleData(*h, r);
        break;
      }
  }
  m.gm->SetBlockSave(false);
  Log::Warning("Rebuild complete...");
  if (!m.currentHole) co_return;  // logged by the build
  m.SetPallette(m.currentHole->palletteUsed);
  if (save.hintCount > 0) m.currentHole->ToggleHintPieces(true);
  m.idealCamTarget = GroundMidpoint(*m.currentHole);
  if (CM::inst && CM::inst->camMove) CM::inst->camMove->SetPosition(m.idealCamTarget);
  if (CM::inst) CM::inst->SetHoleShift(m.currentHole->hole);
  if (paced) co_await Wait(0.5);
}

void LMFlow::FrameCurrentHole() {
  if (CM::inst && lm().currentHole) CM::inst->FrameHoleNow(*lm().currentHole);
}

Routine LMFlow::StartGame() {
  LM& m = lm();
  if (!m.currentHole) co_return;
  PlaySound(SFXType::UI_TAPBEGIN);
  if (tapBegin) Tween::ColorTo(tapBegin->gameObject(), Color{0, 0, 0, 0}, 0.5f);
  // The rig stays where the boot framed the hole; only the aim is set.
  m.idealCamTarget = levelCenter = GroundMidpoint(*m.currentHole);
  if (!m.saveData->showIntro || developerStartHole || m.developerStartsDaily ||
      !Panel_Intro::inst) {
    m.state = GameState::Setup;
  } else {
    m.state = GameState::Intro;
    Panel_Intro::inst->Begin();
    while (Panel_Intro::inst && Panel_Intro::inst->isOpen) co_await NextFrame();
    m.state = GameState::Setup;
  }
  if (UIScore::inst) UIScore::inst->ShowUI(true);
  while (logo && logo->alpha > 0) {
    logo->alpha = std::max(0.0f, logo->alpha - 2 * Time::deltaTime());
    co_await NextFrame();
  }
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  if (bootedFromSave) m.ReplaySavedMoves();
  SetGrid(0.5f);
  co_await Wait(1);
  if (Panel_Settings::inst) Panel_Settings::inst->ShowSettingsButton(true);
  if (Panel_Themes::inst && cachedCurrentHoleNumber > 9) Panel_Themes::inst->ShowThemesButton(true);
  if (!bootedFromSave && m.currentHole) {
    m.DisableBottomButtons(m.currentHole->hole < 2);
    m.ShowPalette(true);
  }
  m.state = GameState::Playing;
}

}  // namespace brevant
