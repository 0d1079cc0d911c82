// Builds the daily screens over the play screen: the introduction, the daily-complete panel,
// the note about the next daily and the daily overlay, each inactive until opened.
#pragma once

namespace brevant {

class Scene;
struct Palette;

void BuildDailyScreens(Scene& scene, const Palette& theme);

}  // namespace brevant
