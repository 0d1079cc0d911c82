// Renders the game's sound offline, through the same scene parts the game plays it with: a music
// group for some seconds, or the unfold series as a melody. For listening and for measuring.
#pragma once

#include <vector>

namespace brevant {

struct SoundBank;

struct RenderedSound {
  int sampleRate = 48000;
  std::vector<float> stereo;  // interleaved
};

// Music group `group` (its index in the bank) from its fade-in for `seconds`; with `switchAfter`
// above 0 the next group takes over at that time, so the cross-fade can be heard. `seed` fixes
// the semitone draws.
RenderedSound RenderMusic(const SoundBank& bank, int group, double seconds, double switchAfter = 0,
                          unsigned seed = 1);
// Unfold levels 0 to 12, one note every `spacing` seconds.
RenderedSound RenderUnfoldSeries(const SoundBank& bank, double spacing);

}  // namespace brevant
