// The colour themes: loads every theme from its palette image, keeps the active one and tells
// the scene when it changes. Everything that draws reads its colours from `current()`.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/texture2d.h"
#include "presentation/palette.h"

namespace brevant {

class GM;

class ColorPalette : public ComponentOf<ColorPalette> {
 public:
  static ColorPalette* inst;
  // Raised whenever the active theme changes (or is first chosen).
  static Event onChangedPallete;

  // Scene data: the palette images in theme order, and the hole at which each image's theme
  // unlocks (same order; see LoadThemeContent).
  std::vector<Texture2D> paletteTextures;
  std::vector<int> paletteUnlockHoles;
  // The save record's owner: the start waits for it to load, and the chosen theme is kept in
  // its `selectedTheme`.
  GM* gm = nullptr;

  // The themes read by Initialise, and the unlock hole of each (a refused image drops both).
  std::vector<Palette> palettes;
  std::vector<int> themeHoleUnlocks;
  int currentIndex = 0;
  // The ambient light on show; follows the active theme's colAmbient (FadeAmbient).
  Color ambientColor = Palette{}.colAmbient;
  bool initialised = false;

  void Awake() override;
  void Start() override;
  // Glides the scene's ambient light towards the active theme's while a level is active.
  void Update() override;
  void OnDestroy() override;

  // Reads every palette image, selects the saved theme and raises the change event.
  void Initialise();
  // Makes theme `id` active and remembers it in the save record; nothing for an unknown id.
  void SetTheme(int id);
  // As SetTheme, with the unlock sound.
  void UnlockTheme(int id);
  // Moves to the next theme (with the unlock sound) unless the last one is active.
  void IncrementTheme();
  // Reads one palette image and appends its theme; a too-small image is refused with a log line.
  bool LoadTexture(const Texture2D& tex);
  // The colour of cell (posX, posY) of a palette image (clear black outside the image).
  static Color MakeColor(const Texture2D& tex, int posX, int posY);

  int ThemeCount() const { return static_cast<int>(palettes.size()); }
  // The theme that unlocks on reaching `hole` (the first listed), or -1.
  int ThemeUnlockedAt(int hole) const;
  // One step of `ambientColor` towards the active theme's colAmbient (factor 4 × frame time).
  void FadeAmbient(float unscaledDeltaTime);

  // Whether a theme change recolours at once (nothing is running yet: no board, or it
  // is still loading) rather than fading over half a second.
  static bool ChangesAtOnce();

  // The active theme; theme 0 for an index out of range; the built-in theme before any loaded.
  const Palette& current() const;
  // The theme in use, or the built-in theme when the scene has no palette component.
  static const Palette& Current();

 private:
  void SelectTheme(int id);
};

}  // namespace brevant
