// Parsing note names into pitches.
#include "presentation/synth/note_names.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace brevant {

// Converts note names to MIDI numbers and those to hertz; ParsePitch tries a name first, then a
// plain number. Malformed text gives an empty result.
std::optional<int> NoteNumber(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSteps[letter - 'A'];
  size_t at = 1;
  // Accidentals stack, each moving the note by one semitone.
  while (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  std::string_view octaveText = name.substr(at);
  bool negative = !octaveText.empty() && octaveText[0] == '-';
  if (negative) octaveText.remove_prefix(1);
  if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '9') return std::nullopt;
  int octave = (octaveText[0] - '0') * (negative ? -1 : 1);
  // Octave -1 starts at 0, hence the added 1: C4 is 12 * 5 + 0 = 60, and Bb3 is 12 * 4 + 10 = 58.
  return 12 * (octave + 1) + semitone;
}

float NoteFrequency(int midiNumber) {
  return static_cast<float>(440.0 * std::pow(2.0, (midiNumber - 69) / 12.0));
}

std::optional<float> ParsePitch(std::string_view text) {
  if (auto n = NoteNumber(text)) return NoteFrequency(*n);
  std::string s(text);
  char* end = nullptr;
  double hz = std::strtod(s.c_str(), &end);
  // Trailing text, zero, negatives and NaN are refused, as is anything above 24000 Hz.
  if (s.empty() || end != s.c_str() + s.size() || !(hz > 0) || hz > 24000) return std::nullopt;
  return static_cast<float>(hz);
}

}  // namespace brevant
