// Every sound of the game, synthesised from the recipes in content/sounds/: the effects, the
// unfold notes, the harp run, the win flourishes and the music groups.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "presentation/sfx_clip.h"
#include "presentation/synth/sound_recipe.h"

namespace brevant {

struct MusicPlayerContent {
  std::string name;
  AudioClipRef clip;
  float timeBetweenPlays = 1;
  std::vector<int> semitones{0};
  float pan = 0;
};

struct MusicGroupContent {
  std::string name;
  std::vector<MusicPlayerContent> players;
  bool onTransitionStopNewSemitones = true;
  float fadeOutTime = 3, fadeInAfter = 1, fadeInTime = 3;
};

struct SoundBank {
  std::vector<SFXClip> clips;
  std::vector<UnfoldClip> unfoldClips;
  std::vector<AudioClipRef> embelishClips;
  AudioClipRef harpClip;
  std::vector<MusicGroupContent> music;
  // The recipes behind the clips above, by clip name, for tools that show or re-render them.
  std::vector<SoundRecipe> recipes;
  // Clips whose samples are still to be made (a bank read with SoundSynthesis::Later), in the
  // order a game first needs them: the effects, then the unfold notes and flourishes, music last.
  std::vector<AudioClipRef> unmade;
};

enum class SoundSynthesis {
  Now,    // every clip's samples are made before the bank is returned
  Later,  // each clip's samples are made when first played, or ahead of that in the background
};

// Reads instruments.json, effects.json and music.json from `folder`, for clips at `sampleRate`;
// nothing, with `error` naming the file and the entry, when a recipe is malformed. The samples
// are the same whenever they are made.
std::optional<SoundBank> LoadSoundBank(const std::filesystem::path& folder, std::string& error,
                                       int sampleRate = 48000,
                                       SoundSynthesis synthesis = SoundSynthesis::Now);

}  // namespace brevant
