// Writing the generation data as JSON.
#include "generation/generation_content_json.h"

#include <string>

namespace brevant {
namespace {

// Writes sequences, easy shapes and curves under the names that ParseGenerationContent reads, with
// four numbers for every curve key, so a flat key (0, 5) becomes [0, 5, 0, 0]. The marker
// positions are left out, so the result alone does not parse back: the reader requires
// holeTemplate.
nlohmann::json CurveJson(const AnimationCurve& c) {
  nlohmann::json a = nlohmann::json::array();
  for (const Keyframe& k : c.keys) a.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return a;
}

}  // namespace

nlohmann::json GenerationContentJson(const GenerationContent& c) {
  nlohmann::json j;
  // Made an array up front, so that an empty list is written as [] and not null.
  j["unfoldSequences"] = nlohmann::json::array();
  for (const ShapeUnfoldSequence& s : c.unfoldSequences) {
    nlohmann::json dirs = nlohmann::json::array();
    for (ShapeMoveDirection d : s.directions) dirs.push_back(std::string(ToString(d)));
    j["unfoldSequences"].push_back(dirs);
  }
  j["easyShapes"] = nlohmann::json::array();
  for (ShapeType t : c.easyShapes) j["easyShapes"].push_back(std::string(ToString(t)));
  // Braced pairs that each begin with a string become a JSON object, not an array of arrays.
  j["curves"] = {{"endOfPathBuffer", CurveJson(c.curves.endOfPathBuffer)},
                 {"maxMediumPieces", CurveJson(c.curves.maxMediumPieces)},
                 {"maxHardPieces", CurveJson(c.curves.maxHardPieces)},
                 {"maxObstacles", CurveJson(c.curves.maxObstacles)}};
  return j;
}

}  // namespace brevant
