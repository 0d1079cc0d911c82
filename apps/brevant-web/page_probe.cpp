// The probe's answers, as JSON text.
#include "page_probe.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/lm.h"
#include "flow/play_script.h"
#include "flow/play_world.h"
#include "persistence/gm.h"
#include "platform/localization/localization_store.h"
#include "platform/render/camera.h"
#include "platform/web/web_page.h"
#include "platform/web/web_storage.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"
#include "ui/widgets/ui_report.h"

namespace brevant {
namespace {

PlayWorld* g_world = nullptr;

nlohmann::json State(PlayWorld& world) {
  LM& lm = world.lm();
  nlohmann::json j;
  j["state"] = static_cast<int>(lm.state);
  j["interactive"] = TakesTap(lm);
  j["atRest"] = PlayScript::AtRest(lm);
  j["hole"] = lm.currentHole ? lm.currentHole->hole : 0;
  j["solved"] = lm.currentHole && lm.currentHole->complete;
  j["moves"] = world.gm().saveData.campaignMoves;  // as saved
  j["language"] = LocalizationStore::Instance().current();
  j["savesWritten"] = world.gm().fileIO().LocalSaveCounts().written;
  j["storageBusy"] = web::WebStorage::Busy();
  return j;
}

const char* SwipeName(ShapeMoveDirection d) {
  switch (d) {
    case ShapeMoveDirection::Left:
      return "left";
    case ShapeMoveDirection::Right:
      return "right";
    case ShapeMoveDirection::Forward:
      return "forward";
    default:
      return "back";
  }
}

// The current hole's recorded solution (the one its generator laid) as script gestures: each
// shape dragged from its slot to its drop spot, then swiped along its unfold sequence.
nlohmann::json RecordedSolution(LM& lm) {
  nlohmann::json gestures = nlohmann::json::array();
  const Hole* hole = lm.currentHole;
  if (!hole) return gestures;
  for (std::size_t i = 0; i < hole->parUnfoldSequence.size(); ++i) {
    Shape* shape = lm.levelShapesInPlay.at(static_cast<std::size_t>(hole->hintSlotOrder.at(i)));
    std::size_t slot = 0;
    while (slot < lm.uiSlots.size() && lm.uiSlots[slot]->_shape != shape) ++slot;
    const Vector3 at = Flatten(hole->unfoldPlaces.at(i));  // from the start tile
    gestures.push_back("drag-slot " + std::to_string(slot) + " " +
                       std::to_string(static_cast<int>(at.x)) + " " +
                       std::to_string(static_cast<int>(at.z)));
    const auto& sequences = lm.GetSequenceList(*shape, *hole);
    for (ShapeMoveDirection d :
         sequences.at(static_cast<std::size_t>(hole->parUnfoldSequence[i])).directions)
      gestures.push_back(std::string("swipe ") + SwipeName(d) + " 180");
  }
  return gestures;
}

}  // namespace

void SetProbedWorld(PlayWorld* world) { g_world = world; }

bool TakesTap(const LM& lm) {
  return lm.state == GameState::Prepare || (lm.state == GameState::Playing && !lm.rebuildingLevel);
}

void NoteFirstTappableFrame(const LM& lm) {
  static bool noted = false;
  if (noted || !TakesTap(lm)) return;
  noted = true;
  EM_ASM({ window.brevantInteractiveAt = performance.now(); });
}

}  // namespace brevant

// "state", "solution", "texts", or one gesture line of the play script ("drag-slot 0 0 0", "swipe
// forward 180").
extern "C" EMSCRIPTEN_KEEPALIVE const char* brevant_probe(const char* request) {
  using namespace brevant;
  static std::string answer;
  nlohmann::json j;
  if (!g_world) {
    j["error"] = "the game is not running yet";
  } else if (std::string(request) == "state") {
    j = State(*g_world);
  } else if (std::string(request) == "solution") {
    j["gestures"] = RecordedSolution(g_world->lm());
  } else if (std::string(request) == "texts") {
    // The texts on show, with their boxes and whether a glyph is missing (ui_report.h).
    const std::filesystem::path file = "/tmp/ui-report.txt";
    WriteUiReport(file, g_world->scene());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    j["report"] = text.str();
  } else {
    std::string error;
    const std::vector<Vector2> path = PlayScript::GesturePath(request, g_world->lm(), error);
    if (path.empty()) j["error"] = error;
    // Drawing-buffer pixels from the bottom left to CSS pixels from the top left.
    const double ratio = web::DevicePixelRatio();
    nlohmann::json points = nlohmann::json::array();
    for (const Vector2& p : path)
      points.push_back({p.x / ratio, (Camera::screenHeight() - p.y) / ratio});
    j["path"] = points;
  }
  answer = j.dump();
  return answer.c_str();
}
