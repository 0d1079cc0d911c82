// The helps of the play scene: the break card of this machine's rewarded videos, the developer
// keys that reach the offer panels, and the game manager's hooks to the panels.
#pragma once

namespace brevant {

class GM;
class LM;
class LocalRewardedVideo;
class Scene;
class UIScore;
struct Palette;

// The HUD's hint and skip buttons are given their actions here.
void BuildHelps(Scene& scene, LM& lm, GM& gm, UIScore& hud, LocalRewardedVideo& videos,
                const Palette& theme);

}  // namespace brevant
