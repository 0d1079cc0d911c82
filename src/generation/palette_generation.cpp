// Which shapes a hole's palette offers: introductions, caps per type and difficulty, fallbacks.
#include <algorithm>

#include "generation/lm_generation.h"
#include "platform/log.h"
#include "puzzle/shape.h"

namespace brevant {

// Picks a palette one shape at a time, handing the list so far back to the picker so that it can
// count types. numMedium and numHard are shared through the object: they are zeroed for a new
// palette and raised after each pick, so the picker's difficulty caps depend on this loop. With
// restrictions on, a shape introduced on this hole comes first, then a seeded walk over
// levelShapes, then a fallback. The result holds pointers to the templates themselves, not copies.
std::vector<Shape*> LMGeneration::GetPalletteForHole(int hole, SeedRandom& seed, int numberOfPieces,
                                                     bool useRestrictions) {
  numMedium = 0;
  numHard = 0;
  std::vector<Shape*> list;
  for (int i = 0; i < numberOfPieces; ++i) {
    Shape* s = GetShapeForPalette(hole, useRestrictions, list, seed);
    if (!s) continue;
    list.push_back(s);
    if (s->difficulty == ShapeDifficulty::Medium) ++numMedium;
    if (s->difficulty == ShapeDifficulty::Hard) ++numHard;
  }
  return list;
}

Shape* LMGeneration::GetShapeForPalette(int forHole, bool useRestrictions,
                                        const std::vector<Shape*>& currentShapes,
                                        SeedRandom& seed) {
  if (levelShapes.empty()) {
    Log::Error("LM::GetShapeForPalette - there are no shape templates");
    return nullptr;
  }
  if (useRestrictions)
    for (Shape* s : levelShapes)
      if (s->minimumHole == forHole && GetCountInPalette(s->shapeType, currentShapes) == 0)
        return s;

  int count = static_cast<int>(levelShapes.size());
  int index = seed.GetRandom(0, count, RandomReason::PalletteGeneration);
  for (int attempt = 0; attempt < count; ++attempt) {
    Shape* c = levelShapes[static_cast<size_t>(index)];
    if (!useRestrictions) return c;
    if (forHole < c->minimumHole ||
        GetCountInPalette(c->shapeType, currentShapes) >= c->maxPerPallette) {
      index = (index + 1) % count;
      continue;
    }
    // A candidate over its difficulty cap is refused on every remaining attempt: the walk ends
    // in the fallback.
    bool overCap = (c->difficulty == ShapeDifficulty::Medium &&
                    numMedium >= GetMaxDifficultyPieces(ShapeDifficulty::Medium, forHole)) ||
                   (c->difficulty == ShapeDifficulty::Hard &&
                    numHard >= GetMaxDifficultyPieces(ShapeDifficulty::Hard, forHole));
    if (overCap) continue;
    return c;
  }
  if (forHole > 15) return GetEasyShape(seed);
  if (Shape* cube = FindLevelShape(ShapeType::Cube)) return cube;
  Log::Error("LM::GetShapeForPalette - there is no Cube template to fall back on");
  return levelShapes.front();
}

Shape* LMGeneration::GetEasyShape(SeedRandom& seed) {
  if (easyShapes.empty()) {
    Log::Error("LM::GetEasyShape - easyShapes is empty");
    return levelShapes.empty() ? nullptr : levelShapes.front();
  }
  // The upper bound is exclusive, so the index stays in range. A size of 0 would give -1, which is
  // why the empty list is handled first.
  int i = seed.GetRandom(0, static_cast<int>(easyShapes.size()), RandomReason::PalletteGeneration);
  return easyShapes[static_cast<size_t>(i)];
}

int LMGeneration::GetCountInPalette(ShapeType t, const std::vector<Shape*>& pallette) {
  return static_cast<int>(std::count_if(pallette.begin(), pallette.end(),
                                        [t](const Shape* s) { return s && s->shapeType == t; }));
}

Shape* LMGeneration::FindLevelShape(ShapeType t) const {
  for (Shape* s : levelShapes)
    if (s->shapeType == t) return s;
  return nullptr;
}

}  // namespace brevant
