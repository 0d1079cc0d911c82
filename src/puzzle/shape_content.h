// Shape kinds as authored data (unit cubes, campaign values, own sequences), and the builder that
// turns a kind into a shape template: faces, inward twins, six sides, contact points, collider.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "puzzle/shape_unfold_sequence.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Scene;
class Shape;

struct ShapeDefinition {
  ShapeType shapeType = ShapeType::Cube;
  std::vector<std::array<int, 3>> cubes;  // (x, y, z) of each unit cube, y up
  ShapeDifficulty difficulty = ShapeDifficulty::Easy;
  int minimumHole = 0;
  int maxPerPallette = 5;
  std::vector<ShapeUnfoldSequence> unfoldSequences;
  std::vector<ShapeUnfoldSequence> genericSequences;
};

// Reads the kinds from a JSON file ({"shapes": [...]}) in file order. Logs and returns nothing
// when the file is missing or malformed.
std::optional<std::vector<ShapeDefinition>> LoadShapeDefinitions(const std::filesystem::path& file);
std::optional<std::vector<ShapeDefinition>> ParseShapeDefinitions(const std::string& jsonText);

// The materials every shape template shares.
struct ShapeMaterials {
  MaterialRef external, internal;
};

// Builds the template of one kind in `scene`. The shape's origin is the centre of its bounding
// box; each exposed cube face becomes a face of the side it faces, with an inward twin.
Shape* BuildShapeTemplate(Scene& scene, const ShapeDefinition& def,
                          const ShapeMaterials& materials);
std::vector<Shape*> BuildShapeTemplates(Scene& scene, const std::vector<ShapeDefinition>& defs,
                                        const ShapeMaterials& materials);

}  // namespace brevant
