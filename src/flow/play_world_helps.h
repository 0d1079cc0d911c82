// The helps of the play scene: the stand-ins of the hint, skip and notice panels, the break card
// of this machine's rewarded videos, the developer keys that reach them, and the game manager's
// hooks to them.
#pragma once

namespace brevant {

class GM;
class LM;
class LocalRewardedVideo;
class Scene;
struct Palette;

void BuildHelps(Scene& scene, LM& lm, GM& gm, LocalRewardedVideo& videos, const Palette& theme);

}  // namespace brevant
