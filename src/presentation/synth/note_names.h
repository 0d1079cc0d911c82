// Note names ("C4", "F#5", "Bb3") as equal-tempered frequencies, A4 = 440 Hz.
#pragma once

#include <optional>
#include <string_view>

namespace brevant {

// The MIDI number of a note name (C4 = 60); nothing for a malformed name.
std::optional<int> NoteNumber(std::string_view name);
float NoteFrequency(int midiNumber);
// The frequency of a note name, or of a plain number of hertz ("440"); nothing when malformed.
std::optional<float> ParsePitch(std::string_view text);

}  // namespace brevant
