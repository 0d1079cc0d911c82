// The scene a hole build needs besides the board: the templates of holes, hint tiles, land,
// bridges and obstacle markers, and the grid under the board.
#pragma once

#include <vector>

#include "generation/generation_content.h"

namespace brevant {

class LMGeneration;
class Scene;
class Shape;

// Builds the generation templates and the grid in `scene` and hands them, with the content and
// the shape templates, to `lm` (and the board's query masks, where they are unset, to its board).
void SetUpGenerationScene(Scene& scene, LMGeneration& lm, const GenerationContent& content,
                          const std::vector<Shape*>& levelShapes);

}  // namespace brevant
