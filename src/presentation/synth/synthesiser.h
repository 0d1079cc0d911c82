// Renders sound recipes into clips: each note of its instrument summed into one buffer, started
// from silence and faded to silence at the end so clips never begin or end on a step.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "presentation/synth/sound_recipe.h"

namespace brevant {

// How long a note sounds before it is 70 dB down, in seconds (capped at 12 s).
double NoteDuration(const Instrument& instrument, const NoteEvent& note);
// Adds one note into `out` (mono, at `sampleRate`), growing it as needed.
void RenderNote(const Instrument& instrument, const NoteEvent& note, int sampleRate,
                std::vector<float>& out);
// A recipe's samples into `samples`; false, with `error` naming the unknown instrument, when a
// note's instrument is not in the set.
bool RenderRecipe(const SoundRecipe& recipe, const InstrumentSet& instruments, int sampleRate,
                  std::vector<float>& samples, std::string& error);
// A rough measure of the work a recipe takes to render, for sharing that work out.
double RenderCost(const SoundRecipe& recipe, const InstrumentSet& instruments);
// The recipe as a clip named after it; null as RenderRecipe fails.
AudioClipRef Synthesise(const SoundRecipe& recipe, const InstrumentSet& instruments, int sampleRate,
                        std::string& error);

}  // namespace brevant
