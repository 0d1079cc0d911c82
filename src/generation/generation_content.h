// The authored data of hole generation: generic unfold sequences, difficulty curves, the easy
// fallback shapes and the layout of the hole template.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "generation/difficulty_curves.h"
#include "platform/math/vector.h"
#include "puzzle/shape_unfold_sequence.h"
#include "puzzle/vocabulary.h"

namespace brevant {

struct GenerationContent {
  std::vector<ShapeUnfoldSequence> unfoldSequences;
  DifficultyCurves curves;
  std::vector<ShapeType> easyShapes;
  Vector3 startMarker{0, 0, 0};  // local positions of the template's markers
  Vector3 endMarker{0, 0, 0};
};

// Reads the data from a JSON file; logs and returns nothing when it is missing or malformed.
std::optional<GenerationContent> LoadGenerationContent(const std::filesystem::path& file);
std::optional<GenerationContent> ParseGenerationContent(const std::string& jsonText,
                                                        std::string& error);

}  // namespace brevant
