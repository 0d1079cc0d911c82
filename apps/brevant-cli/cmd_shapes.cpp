// brevant-cli shapes: the shape kinds as a table, as JSON for outside tools, or checked.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "command.h"
#include "generation/generation_content.h"
#include "generation/generation_content_json.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/open_ground.h"
#include "puzzle/shape.h"
#include "puzzle/shape_content.h"
#include "puzzle/shape_sequence_check.h"

namespace brevant::cli {
namespace {

// Shape-local values are whole or half units; rounding drops the float noise of rotations.
double Clean(float c) { return std::round(static_cast<double>(c) * 1e4) / 1e4 + 0.0; }
nlohmann::json ToJson(Vector3 v) {
  return nlohmann::json::array({Clean(v.x), Clean(v.y), Clean(v.z)});
}

// Keeps the order of the rolls, since a sequence is a path; the check mode also uses this to name
// a sequence that failed.
nlohmann::json SequenceJson(const ShapeUnfoldSequence& s) {
  nlohmann::json a = nlohmann::json::array();
  for (ShapeMoveDirection d : s.directions) a.push_back(std::string(ToString(d)));
  return a;
}

nlohmann::json ShapeJson(const ShapeDefinition& def, const Shape& shape) {
  const Transform& root = shape.transform();
  auto local = [&root](const Transform* t) {
    return ToJson(root.InverseTransformPoint(t->position()));
  };
  nlohmann::json j;
  j["value"] = static_cast<int>(def.shapeType);
  j["name"] = std::string(ToString(def.shapeType));
  j["difficulty"] = std::string(ToString(def.difficulty));
  j["minimumHole"] = def.minimumHole;
  j["maxPerPallette"] = def.maxPerPallette;
  j["cubes"] = def.cubes;
  j["boxCollider"] = {{"center", ToJson(shape._collider->center)},
                      {"size", ToJson(shape._collider->size)}};
  nlohmann::json sides = nlohmann::json::array();
  for (const Side& s : shape.sides) {
    nlohmann::json js;
    js["face"] = std::string(ToString(s.face));
    js["detachFaces"] = nlohmann::json::array();
    for (const Transform* f : s.detachFaces) js["detachFaces"].push_back(local(f));
    js["reverseFaces"] = nlohmann::json::array();
    for (const Transform* r : s.reverseFaces)
      js["reverseFaces"].push_back(
          {{"center", local(r)}, {"forward", ToJson(root.rotation().Inverse() * r->forward())}});
    js["placement"] = nlohmann::json::array();
    for (const Transform* c : s.placement) js["placement"].push_back(local(c));
    sides.push_back(js);
  }
  j["sides"] = sides;
  j["unfoldSequences"] = nlohmann::json::array();
  for (const ShapeUnfoldSequence& s : def.unfoldSequences)
    j["unfoldSequences"].push_back(SequenceJson(s));
  if (!def.genericSequences.empty()) {
    j["genericSequences"] = nlohmann::json::array();
    for (const ShapeUnfoldSequence& s : def.genericSequences)
      j["genericSequences"].push_back(SequenceJson(s));
  }
  return j;
}

int Run(const std::string& mode) {
  Log::SetEchoLevel(LogLevel::Error);
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  if (!defs) {
    std::fprintf(stderr, "cannot read the shape content %s\n",
                 AppPaths::Content("shapes.json").string().c_str());
    return 1;
  }
  Scene scene;
  ShapeMaterials materials{MakeMaterial("ShapeOuter", Color::White()),
                           MakeMaterial("ShapeInner", Color::White())};
  std::vector<Shape*> shapes = BuildShapeTemplates(scene, *defs, materials);

  // The generic sequences, easy shapes and curves: shown with the kinds, and checked on them.
  auto generation = LoadGenerationContent(AppPaths::Content("generation.json"));
  if (!generation && !mode.empty()) {
    std::fprintf(stderr, "cannot read the generation content %s\n",
                 AppPaths::Content("generation.json").string().c_str());
    return 1;
  }
  if (mode == "--json") {
    // The kinds in their scene order, then what generation adds to them: the generic sequences,
    // the easy shapes and the difficulty curves' keys.
    nlohmann::json out = GenerationContentJson(*generation);
    out["shapes"] = nlohmann::json::array();
    for (size_t i = 0; i < defs->size(); ++i)
      out["shapes"].push_back(ShapeJson((*defs)[i], *shapes[i]));
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
  }
  if (mode == "--check") {
    // Every kind follows generic sequences too (daily holes, late campaign holes): its own
    // generic list when it has one, else the shared list; each is checked on the kind.
    MakeOpenGround(scene);
    int passed = 0, failed = 0;
    auto check = [&](size_t i, const char* which, size_t k, const ShapeUnfoldSequence& q) {
      SequenceCheck c = CheckSequence(scene, *shapes[i], q);
      if (c.passed) {
        ++passed;
        return;
      }
      ++failed;
      std::printf("%s %s %zu %s: %s\n", std::string(ToString((*defs)[i].shapeType)).c_str(), which,
                  k, SequenceJson(q).dump().c_str(), c.problem.c_str());
    };
    for (size_t i = 0; i < defs->size(); ++i) {
      const ShapeDefinition& def = (*defs)[i];
      if (def.unfoldSequences.empty()) {
        std::printf("%s: no own sequence\n", std::string(ToString(def.shapeType)).c_str());
        ++failed;
      }
      for (size_t k = 0; k < def.unfoldSequences.size(); ++k)
        check(i, "sequence", k, def.unfoldSequences[k]);
      const auto& generic =
          def.genericSequences.empty() ? generation->unfoldSequences : def.genericSequences;
      for (size_t k = 0; k < generic.size(); ++k) check(i, "generic sequence", k, generic[k]);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }
  std::printf("%-5s %-12s %5s %-10s %11s %14s %9s\n", "value", "name", "cubes", "difficulty",
              "minimumHole", "maxPerPallette", "sequences");
  for (const ShapeDefinition& d : *defs)
    std::printf("%-5d %-12s %5zu %-10s %11d %14d %9zu\n", static_cast<int>(d.shapeType),
                std::string(ToString(d.shapeType)).c_str(), d.cubes.size(),
                std::string(ToString(d.difficulty)).c_str(), d.minimumHole, d.maxPerPallette,
                d.unfoldSequences.size());
  return 0;
}

const bool registered = RegisterCommand(
    {"shapes", "[--json | --check]",
     "the shape kinds: a table, their content as JSON, or a "
     "check of their own and the generic sequences",
     [](CLI::App& command) -> CommandRun {
       auto json = std::make_shared<bool>(false);
       auto check = std::make_shared<bool>(false);
       CLI::Option* j = command.add_flag("--json", *json, "the kinds' content as JSON");
       command.add_flag("--check", *check, "check the own and generic sequences")->excludes(j);
       return [json, check] { return Run(*json ? "--json" : *check ? "--check" : ""); };
     }});

}  // namespace
}  // namespace brevant::cli
