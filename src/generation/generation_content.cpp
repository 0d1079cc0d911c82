// Reading generation.json.
#include "generation/generation_content.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {

using nlohmann::json;

// Turns JSON text into a GenerationContent, or into nothing and an error text. The small parsers
// here return false for a wrong shape or name, while a missing key or a value of the wrong type
// throws from the JSON library and is caught in ParseGenerationContent. Content is filled in a
// local object, so a failure part way never hands out half of it. LoadGenerationContent adds
// reading the file and logging.
bool ParseDirection(const std::string& name, ShapeMoveDirection& out) {
  for (ShapeMoveDirection d : kRollDirections)
    if (ToString(d) == name) {
      out = d;
      return true;
    }
  return false;
}

bool ParseCurve(const json& j, AnimationCurve& out, std::string& error) {
  if (!j.is_array() || j.empty()) {
    error = "a curve must be a non-empty array of keys";
    return false;
  }
  // Drops the default keys that DifficultyCurves starts with, so the file's keys replace them.
  out.keys.clear();
  for (const json& k : j) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
      error = "a curve key is [time, value] or [time, value, inTangent, outTangent]";
      return false;
    }
    // A key of two numbers keeps flat tangents. A value that is not a number throws here, to be
    // caught by the caller.
    Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    // Equal times are refused too: Evaluate divides by the time between two keys.
    if (!out.keys.empty() && key.time <= out.keys.back().time) {
      error = "curve keys must be in increasing time";
      return false;
    }
    out.keys.push_back(key);
  }
  return true;
}

// Sets no error text, unlike ParseCurve, so the caller supplies it.
bool ParseVector(const json& j, Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

}  // namespace

std::optional<GenerationContent> ParseGenerationContent(const std::string& jsonText,
                                                        std::string& error) {
  json doc = json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  try {
    GenerationContent c;
    for (const json& seq : doc.at("unfoldSequences")) {
      ShapeUnfoldSequence s;
      for (const json& d : seq) {
        ShapeMoveDirection dir{};
        if (!ParseDirection(d.get<std::string>(), dir)) {
          error = "unknown roll direction " + d.dump();
          return std::nullopt;
        }
        s.directions.push_back(dir);
      }
      if (s.directions.empty()) {
        error = "an unfold sequence needs at least one roll";
        return std::nullopt;
      }
      c.unfoldSequences.push_back(std::move(s));
    }
    if (c.unfoldSequences.size() < 4) {
      error = "at least four generic unfold sequences are needed";
      return std::nullopt;
    }
    const json& curves = doc.at("curves");
    if (!ParseCurve(curves.at("endOfPathBuffer"), c.curves.endOfPathBuffer, error) ||
        !ParseCurve(curves.at("maxMediumPieces"), c.curves.maxMediumPieces, error) ||
        !ParseCurve(curves.at("maxHardPieces"), c.curves.maxHardPieces, error) ||
        !ParseCurve(curves.at("maxObstacles"), c.curves.maxObstacles, error))
      return std::nullopt;
    for (const json& t : doc.at("easyShapes")) {
      ShapeType type{};
      if (!ParseShapeType(t.get<std::string>(), type)) {
        error = "unknown shape type " + t.dump();
        return std::nullopt;
      }
      c.easyShapes.push_back(type);
    }
    if (c.easyShapes.empty()) {
      error = "easyShapes must not be empty";
      return std::nullopt;
    }
    const json& layout = doc.at("holeTemplate");
    if (!ParseVector(layout.at("startMarker"), c.startMarker) ||
        !ParseVector(layout.at("endMarker"), c.endMarker)) {
      error = "marker positions are [x, y, z]";
      return std::nullopt;
    }
    return c;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::optional<GenerationContent> LoadGenerationContent(const std::filesystem::path& file) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!read.ok()) {
    Log::Error("Generation content: " + read.error);
    return std::nullopt;
  }
  std::string error;
  auto c = ParseGenerationContent(read.Text(), error);
  if (!c) Log::Error("Generation content: " + file.string() + ": " + error);
  return c;
}

}  // namespace brevant
