// Recolouring the menus on a theme change.
#include "ui/widgets/menu_colours.h"

#include "platform/ui/graphic.h"
#include "presentation/color_palette.h"
#include "ui/widgets/menu_parts.h"

namespace brevant {

void MenuColours::Set(Image* image, Color Palette::*colour, float alpha,
                      UIKeyModule_ChangeColour* look) {
  for (Entry& e : entries)
    if (e.image == image) {
      e = {image, look, colour, alpha};
      return;
    }
  entries.push_back({image, look, colour, alpha});
}

void MenuColours::Apply(const Palette& theme) {
  for (const Entry& e : entries) {
    if (!e.image || !e.colour) continue;
    const Color c = theme.*e.colour;
    const Color shown = e.alpha < 0 ? c : c.WithAlpha(e.alpha);
    if (e.look) menu::SetLookColours(*e.look, *e.image, shown);
    else e.image->color = shown;
  }
  for (const auto& f : alsoOnChange) f(theme);
}

void MenuColours::OnEnable() {
  ColorPalette::onChangedPallete.Add(this, [this] { Apply(ColorPalette::Current()); });
}

void MenuColours::OnDisable() { ColorPalette::onChangedPallete.Remove(this); }

}  // namespace brevant
