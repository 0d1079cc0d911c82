// A scene that holds everything a hole build needs (level manager, templates, shape kinds, the
// grid under the board) and builds holes in it the ways the game does: for tools, tests and
// benchmarks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generation/calendar_date.h"
#include "generation/generation_content.h"
#include "puzzle/shape_content.h"

namespace brevant {

class Hole;
class LM;
class LMGeneration;
class Scene;

// Everything a world of holes is built from: the shape kinds and the generation data.
struct GameContent {
  std::vector<ShapeDefinition> shapes;
  GenerationContent generation;
};
// Reads shapes.json and generation.json from `contentDir`; nothing, with `error` naming the
// file, when either cannot be read.
std::optional<GameContent> LoadGameContent(const std::filesystem::path& contentDir,
                                           std::string& error);

class GenerationWorld {
 public:
  // Reads shapes.json and generation.json from `contentDir` and sets up the scene; null with
  // `error` set when the content cannot be read.
  static std::unique_ptr<GenerationWorld> Create(const std::filesystem::path& contentDir,
                                                 std::string& error);
  ~GenerationWorld();
  GenerationWorld(const GenerationWorld&) = delete;
  GenerationWorld& operator=(const GenerationWorld&) = delete;

  Scene& scene() { return *scene_; }
  LM& lm() { return *lm_; }
  // The level manager's hole builds (and, through them, its board), for the tools that need no
  // more of it.
  LMGeneration& level();
  const std::vector<ShapeDefinition>& shapeDefinitions() const { return shapeDefinitions_; }
  const GenerationContent& content() const { return content_; }

  // Campaign hole n built as a loaded game builds it (holes max(n-1, 1) … n+3 from the origin),
  // at once; hole n is current. Null for n < 1.
  Hole* BuildCampaignHole(int n);
  // The daily hole of `date`, at once.
  Hole* BuildDailyHole(CalendarDate date);
  // A fresh play-through: the tutorial hole and holes 2 to 4, hole 1 current.
  void StartFresh();
  // Moves on from the current campaign hole as the next-hole button does; returns the new one.
  Hole* MoveOn();
  // Drops every hole and lets the removals take effect.
  void Reset();
  // One frame, so that removed objects leave the scene.
  void Flush();

 private:
  GenerationWorld() = default;
  std::unique_ptr<Scene> scene_;
  LM* lm_ = nullptr;
  std::vector<ShapeDefinition> shapeDefinitions_;
  GenerationContent content_;
};

}  // namespace brevant
