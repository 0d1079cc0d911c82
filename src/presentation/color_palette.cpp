// The colour themes: loading, choosing and announcing the active theme.
#include "presentation/color_palette.h"

#include <cmath>
#include <string>

#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "presentation/palette_image.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"

namespace brevant {
namespace {

const Palette kBuiltIn;

Routine WaitForSaveThenInitialise(ColorPalette* p) {
  co_await WaitUntil([p] { return p->initialised || (p->gm && p->gm->isLoaded); });
  if (!p->initialised) p->Initialise();
}

void PlayUnlockSound() { PlaySound(SFXType::THEME_UNLOCK); }

}  // namespace

ColorPalette* ColorPalette::inst = nullptr;
Event ColorPalette::onChangedPallete;

void ColorPalette::Awake() { inst = this; }

void ColorPalette::Start() { StartRoutine(WaitForSaveThenInitialise(this)); }

void ColorPalette::Update() {
  if (!initialised || ChangesAtOnce()) return;
  FadeAmbient(scene().time().unscaledDeltaTime);
  scene().renderSettings().ambientLight = ambientColor;
}

bool ColorPalette::ChangesAtOnce() { return !Board::inst || Board::inst->state == GameState::Logo; }

void ColorPalette::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void ColorPalette::Initialise() {
  palettes.clear();
  themeHoleUnlocks.clear();
  for (size_t i = 0; i < paletteTextures.size(); ++i) {
    if (!LoadTexture(paletteTextures[i])) continue;
    themeHoleUnlocks.push_back(i < paletteUnlockHoles.size() ? paletteUnlockHoles[i] : -1);
  }
  if (!palettes.empty()) {
    // Not range-checked: an unknown saved theme shows theme 0 until a valid one is chosen.
    currentIndex = gm ? gm->saveData.selectedTheme : 0;
    ambientColor = current().colAmbient;
    onChangedPallete.Raise();
  } else {
    Log::Warning("ColorPalette - no palette image could be read; the built-in theme is shown");
  }
  initialised = true;
  Log::Info("Color Palettes Initialised");
  scene().renderSettings().ambientLight = current().colAmbient;
}

void ColorPalette::SelectTheme(int id) {
  currentIndex = id;
  if (gm) gm->saveData.selectedTheme = id;
  onChangedPallete.Raise();
}

void ColorPalette::SetTheme(int id) {
  // A negative id would be stored as the saved theme; it is refused like one past the end.
  if (id < 0 || id >= ThemeCount()) return;
  SelectTheme(id);
}

void ColorPalette::UnlockTheme(int id) {
  if (id < 0 || id >= ThemeCount()) return;
  SelectTheme(id);
  PlayUnlockSound();
}

void ColorPalette::IncrementTheme() {
  // A negative saved index counts as past the end: there is no "next" theme to step to.
  if (currentIndex < 0 || currentIndex >= ThemeCount() - 1) return;
  SelectTheme(currentIndex + 1);
  PlayUnlockSound();
}

bool ColorPalette::LoadTexture(const Texture2D& tex) {
  std::string error;
  std::optional<Palette> p = ReadPaletteImage(tex, error);
  if (!p) {
    Log::Error("ColorPalette - palette image " + tex.name + " refused: " + error);
    return false;
  }
  palettes.push_back(*p);
  return true;
}

Color ColorPalette::MakeColor(const Texture2D& tex, int posX, int posY) {
  return ReadPaletteColor(tex, posX, posY);
}

int ColorPalette::ThemeUnlockedAt(int hole) const {
  for (size_t i = 0; i < themeHoleUnlocks.size(); ++i)
    if (themeHoleUnlocks[i] == hole) return static_cast<int>(i);
  return -1;
}

void ColorPalette::FadeAmbient(float unscaledDeltaTime) {
  const Color target = current().colAmbient;
  if (ambientColor == target) return;
  ambientColor = Lerp(ambientColor, target, 4 * unscaledDeltaTime);
  // Closer than one step of an 8-bit channel: arrive, rather than creep by ever smaller steps.
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f / 255; };
  if (near(ambientColor.r, target.r) && near(ambientColor.g, target.g) &&
      near(ambientColor.b, target.b) && near(ambientColor.a, target.a))
    ambientColor = target;
}

const Palette& ColorPalette::current() const {
  if (palettes.empty()) return kBuiltIn;
  return currentIndex >= 0 && currentIndex < ThemeCount()
             ? palettes[static_cast<size_t>(currentIndex)]
             : palettes.front();
}

const Palette& ColorPalette::Current() { return inst ? inst->current() : kBuiltIn; }

}  // namespace brevant
