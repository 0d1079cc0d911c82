// Applying the active theme to the UI pieces, the land and the board's markers.
#include "presentation/ui_color_palette_switcher.h"

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/graphic.h"
#include "presentation/board_marker_colours.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// Spreads the current theme's colours over the UI images, board markers, hint tiles and materials
// it has been given. Start launches a routine that waits for the palette to be initialised and
// then colours everything; the palette's change event, listened to from OnEnable, runs the same
// SetColours. That method asks the palette whether to change at once and hands the answer to the
// Paint overloads, which either write the colour or start a tween.
constexpr float kFade = 0.5f;

// A null image is skipped, so optional pieces can be passed unchecked.
void Paint(Image* image, Color c, bool atOnce) {
  if (!image) return;
  if (atOnce) image->color = c;
  else Tween::ColorTo(image->gameObject(), c, kFade);
}

void Paint(Material* m, const std::string& property, Color c, bool atOnce) {
  if (!m) return;
  if (atOnce) m->SetColor(property, c);
  else Tween::MaterialColor(*m, property, c, kFade);
}

// The member pointer names a palette field rather than a fixed colour, so the same entry works for
// each theme. An alpha of -1 keeps the palette's own alpha, while 0 counts as an override and
// makes the piece clear.
Color Themed(const Palette& p, Color Palette::*colour, float alpha) {
  Color c = p.*colour;
  return alpha >= 0 ? c.WithAlpha(alpha) : c;
}

Routine WaitForThemesThenColour(UIColorPaletteSwitcher* s) {
  // The palette may not exist yet when this starts, so the pointer is tested before its flag.
  co_await WaitUntil([] { return ColorPalette::inst && ColorPalette::inst->initialised; });
  s->SetColours();
}

// Hint tiles keep their colours to fade between; the visual takes the new one at once.
void RecolourHintTiles(Hole& hole, Color corner) {
  auto recolour = [corner](HintTile* t) {
    if (!t) return;
    t->hintColor = corner.WithAlpha(kHintTileAlpha);
    t->hintColorOff = corner.WithAlpha(0);
    if (t->hintVisual && t->hintVisual->material())
      t->hintVisual->material()->SetColor("_Color", t->hintColor);
  };
  for (auto& [step, tiles] : hole.shapeHints)
    for (HintTile* t : tiles) recolour(t);
  for (HintTile* t : hole.hintPieces) recolour(t);
}

}  // namespace

UIColorPaletteSwitcher* UIColorPaletteSwitcher::inst = nullptr;

void UIColorPaletteSwitcher::Awake() { inst = this; }

void UIColorPaletteSwitcher::OnEnable() {
  // Registered under this object's address, the key OnReset uses to remove it.
  ColorPalette::onChangedPallete.Add(this, [this] { SetColours(); });
}

void UIColorPaletteSwitcher::Start() { StartRoutine(WaitForThemesThenColour(this)); }

void UIColorPaletteSwitcher::OnDestroy() {
  // The listener captures this object, so it has to go before the object does; a later theme
  // change would otherwise call into freed memory.
  OnReset();
  // A newer switcher may have taken over the static pointer, which must then stay.
  if (inst == this) inst = nullptr;
}

void UIColorPaletteSwitcher::OnReset() { ColorPalette::onChangedPallete.Remove(this); }

void UIColorPaletteSwitcher::RemapReferences(const CloneMap& map) {
  for (auto* list : {&corners, &backs, &tutorial_backs, &offerButtonBacks, &back_blockers})
    map.RemapAll(*list);
  map.Remap(nextHole_back);
  map.Remap(dailyHole_back);
  map.RemapAll(bonus_back);
  map.Remap(score_middle);
  for (ThemedImage& t : themedImages) map.Remap(t.image);
}

void UIColorPaletteSwitcher::SetColours() {
  const Palette& p = ColorPalette::Current();
  const bool atOnce = ColorPalette::ChangesAtOnce();
  for (Image* i : corners) Paint(i, p.colUIBack_Corners, atOnce);
  for (Image* i : backs) Paint(i, p.colUIBack_Settings, atOnce);
  for (Image* i : tutorial_backs) Paint(i, p.colUIBack_Tutorials, atOnce);
  for (Image* i : back_blockers) Paint(i, p.colUIBack_BackBlocker, atOnce);
  for (Image* i : bonus_back) Paint(i, p.colUIBack_Bonus, atOnce);
  Paint(nextHole_back, p.colUIBack_NextHole, atOnce);
  Paint(dailyHole_back, p.colUIBack_NextHole, atOnce);
  Paint(score_middle, p.colStart.WithAlpha(0.8f), atOnce);
  // The offer panel's buttons are see-through backs of the tutorial colour; the third stands out.
  for (size_t i = 0; i < offerButtonBacks.size(); ++i)
    Paint(offerButtonBacks[i], p.colUIBack_Tutorials.WithAlpha(i == 2 ? 0.85f : 0.5f), true);

  if (Board* board = Board::inst) {
    // The markers' alpha pulses on its own: only their colour changes, to the theme's made to
    // stand out from its land.
    const BoardMarkerColours markers = MarkerColoursFor(p);
    board->possibleMoveColor = markers.rollMarker.WithAlpha(board->possibleMoveColor.a);
    board->possibleDestinationColor = markers.dropSpot.WithAlpha(board->possibleDestinationColor.a);
    board->hintTileColour = markers.hintTile;
    if (board->possibleMoveMaterial)
      board->possibleMoveMaterial->SetColor("_TintColor", board->possibleMoveColor);
    if (board->possibleDestinationMaterial)
      board->possibleDestinationMaterial->SetColor("_TintColor", board->possibleDestinationColor);
    for (Hole* h : board->currentHoles)
      if (h && !h->gameObject().destroyed()) h->SetStartEndColours();
    if (board->currentHole) RecolourHintTiles(*board->currentHole, markers.hintTile);
  }

  // Land is lit from the theme's own land colour and fades into the sky's bottom colour.
  for (const MaterialRef& m : landMaterials) {
    if (!m) continue;
    m->SetColor("_Color", p.colLand);
    m->SetColor("_FogColor", p.colGradientBottom);
  }
  if (landMaterialComplete) {
    Paint(landMaterialComplete.get(), "_Color", p.colLandComplete, atOnce);
    landMaterialComplete->SetColor("_FogColor", p.colGradientBottom);
  }
  for (const ThemedMaterial& t : themedMaterials)
    if (t.colour) Paint(t.material.get(), t.property, Themed(p, t.colour, t.alpha), atOnce);
  for (const ThemedImage& t : themedImages)
    if (t.colour) Paint(t.image, Themed(p, t.colour, t.alpha), atOnce);
}

}  // namespace brevant
