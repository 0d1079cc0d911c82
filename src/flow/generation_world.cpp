// The world tools build holes in: the level manager on the generation scene, and the builds.
#include "flow/generation_world.h"

#include "flow/board_listeners.h"
#include "flow/lm.h"
#include "generation/generation_scene.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"

namespace brevant {

std::optional<GameContent> LoadGameContent(const std::filesystem::path& contentDir,
                                           std::string& error) {
  auto defs = LoadShapeDefinitions(contentDir / "shapes.json");
  if (!defs) {
    error = "cannot read the shape content " + (contentDir / "shapes.json").string();
    return std::nullopt;
  }
  auto generation = LoadGenerationContent(contentDir / "generation.json");
  if (!generation) {
    error = "cannot read the generation content " + (contentDir / "generation.json").string();
    return std::nullopt;
  }
  return GameContent{std::move(*defs), std::move(*generation)};
}

std::unique_ptr<GenerationWorld> GenerationWorld::Create(const std::filesystem::path& contentDir,
                                                         std::string& error) {
  auto content = LoadGameContent(contentDir, error);
  if (!content) return nullptr;
  std::unique_ptr<GenerationWorld> w(new GenerationWorld());
  w->shapeDefinitions_ = std::move(content->shapes);
  w->content_ = std::move(content->generation);
  w->scene_ = std::make_unique<Scene>();
  Scene& scene = *w->scene_;
  GameObject* manager = scene.CreateObject("LM");
  w->lm_ = manager->AddComponent<LM>();
  ListenToBoard(*w->lm_);
  w->lm_->worldPivot = &scene.CreateObject("WorldPivot")->transform();
  GameObject* moveMarker = scene.CreateObject("Possible Move");
  moveMarker->SetActive(false);
  w->lm_->possibleMoves.push_back(&moveMarker->transform());
  ShapeMaterials materials{MakeMaterial("ShapeOuter", Color::White()),
                           MakeMaterial("ShapeInner", Color::White())};
  std::vector<Shape*> shapes = BuildShapeTemplates(scene, w->shapeDefinitions_, materials);
  SetUpGenerationScene(scene, *w->lm_, w->content_, shapes);
  w->lm_->aiActive = true;
  return w;
}

GenerationWorld::~GenerationWorld() = default;

LMGeneration& GenerationWorld::level() { return *lm_; }

void GenerationWorld::Flush() { scene_->Step(0); }

void GenerationWorld::Reset() {
  lm_->DropAllHoles();
  Flush();
}

Hole* GenerationWorld::BuildCampaignHole(int n) {
  if (n < 1) return nullptr;
  Reset();
  lm_->RunAtOnce(lm_->BuildLoadedWindow(n));
  Flush();
  return lm_->FindCampaignHole(n);
}

Hole* GenerationWorld::BuildDailyHole(CalendarDate date) {
  lm_->RunAtOnce(lm_->GenerateDailyHole(date));
  Flush();
  return lm_->currentDaily;
}

void GenerationWorld::StartFresh() {
  Reset();
  lm_->RunAtOnce(lm_->BuildFreshStart());
  Flush();
}

Hole* GenerationWorld::MoveOn() {
  int next = lm_->currentHole ? lm_->currentHole->hole + 1 : 1;
  lm_->RunAtOnce(lm_->BuildNextHole(next));
  Flush();
  return lm_->currentHole;
}

}  // namespace brevant
