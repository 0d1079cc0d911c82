// Every sound of the game, synthesised at start from the recipes in content/sounds/: the effects,
// the unfold notes, the harp run, the win flourishes and the music groups.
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
};

// Reads instruments.json, effects.json and music.json from `folder` and renders every clip at
// `sampleRate`; nothing, with `error` naming the file and the entry, when a recipe is malformed.
std::optional<SoundBank> LoadSoundBank(const std::filesystem::path& folder, std::string& error,
                                       int sampleRate = 48000);

}  // namespace brevant
