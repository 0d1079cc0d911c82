// Helpers of the window tests that play the real game: the report of the texts on a screenshot,
// and the keys that play a hole's recorded solution.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "flow/flow_game.h"
#include "flow/lm.h"
#include "flow/play_world.h"
#include "platform/app_paths.h"
#include "platform/headless/headless_driver.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "support/run_process.h"
#include "ui/hud/keyboard_play.h"

namespace brevant::testing {

// One line of a screenshot's "<png>.ui.txt": a text's box and ink in pixels, its flags and text.
struct ReportedText {
  std::string name;
  int box[4]{}, ink[4]{};
  bool overflows = false, rtl = false, missing = false;
  std::string text;
};

// Every line, in the report's order (the texts top down as the UI tree walks them).
inline std::vector<ReportedText> ReadUiReportLines(const std::string& file) {
  std::vector<ReportedText> lines;
  std::istringstream in(ReadWhole(file));
  for (std::string line; std::getline(in, line);) {
    size_t tab = line.find('\t');
    std::istringstream words(line.substr(0, tab));
    std::string kind;
    ReportedText t;
    words >> kind >> t.name;
    if (kind != "text") continue;
    for (int& v : t.box) words >> v;
    for (int& v : t.ink) words >> v;
    words >> t.overflows >> t.rtl >> t.missing;
    t.text = tab == std::string::npos ? "" : line.substr(tab + 1);
    lines.push_back(t);
  }
  return lines;
}

// The pictures drawn from render textures, by object name: their boxes in pixels.
struct ReportedBox {
  int x = 0, y = 0, width = 0, height = 0;
};
inline std::map<std::string, ReportedBox> ReadUiReportPictures(const std::string& file) {
  std::map<std::string, ReportedBox> pictures;
  std::istringstream in(ReadWhole(file));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name;
    ReportedBox b;
    if (words >> kind >> name && kind == "picture" && words >> b.x >> b.y >> b.width >> b.height)
      pictures[name] = b;
  }
  return pictures;
}

// The texts by object name (of texts sharing a name, the last).
inline std::map<std::string, ReportedText> ReadUiReport(const std::string& file) {
  std::map<std::string, ReportedText> texts;
  for (ReportedText& t : ReadUiReportLines(file)) texts[t.name] = t;
  return texts;
}

// A save in `data` (its cloud folder inside it) on campaign hole `hole`, started afresh, with the
// changes `edit` makes to the record: the game started with --hole on it takes them up.
inline void SaveOnHole(const std::filesystem::path& data, int hole,
                       const std::function<void(SaveData&)>& edit) {
  test::FlowGame g(data, data / "cloud");
  ASSERT_TRUE(g.world->StartCampaignHole(hole, false));
  edit(g.gm().saveData);
  g.gm().SaveGame(false, true);
  g.gm().WaitForSaves();
}

// Hole 7's shortest solution as brevant-cli solve --hole 7 prints it, as script gestures on a tall
// screen, each played out before the next: it leaves one shape of the palette over.
inline std::string HoleSevensShortestSolution() {
  constexpr const char* kGestures[] = {
      "drag-slot 0 0 0",   "swipe forward 180", "swipe forward 180", "swipe right 180",
      "swipe forward 180", "swipe forward 180", "drag-slot 1 4 7",   "swipe forward 180",
      "swipe forward 180", "swipe right 180",   "swipe forward 180", "swipe forward 180",
  };
  std::string script = "wait-idle\n";
  for (const char* g : kGestures)
    script += std::string(g) + "\nwait-idle\nwait-seconds 0.15\nwait-idle\n";
  return script;
}

// The keys (or a game controller's buttons) a player presses to play a hole's recorded solution:
// pick the shape, Tab it to its place (the pad: the d-pad), drop it, roll it with the arrows (the
// pad: the d-pad, and the left stick for every other roll).
inline std::string SolutionBy(int holeNumber, const std::filesystem::path& dataDir, bool pad) {
  Log::SetEcho(false);
  Camera::SetScreenSize(540,
                        960);  // the window's size: the palette reads left to right as on screen
  AppPaths::SetDataDir(dataDir);
  Preferences::ResetDefault();
  LocalizationStore::ResetInstance();
  std::string error;
  auto world = PlayWorld::Create({AppPaths::ContentDir(), dataDir, dataDir / "cloud"}, error);
  EXPECT_TRUE(world) << error;
  if (!world || !world->StartCampaignHole(holeNumber, false)) return "";
  LM& lm = world->lm();
  // As the player sees it: the start's replay over and the palette laid out.
  HeadlessDriver driver(world->scene());
  driver.RunUntil([&lm] { return !lm.rebuildingLevel; }, 600);
  driver.AdvanceSeconds(1);
  const Hole& hole = *lm.currentHole;
  const KeyboardPlay& keys = *lm.gameObject().GetComponent<KeyboardPlay>();
  std::map<ShapeMoveDirection, std::string> arrowFor;
  for (auto [key, name] : {std::pair{KeyCode::Up, "Up"},
                           {KeyCode::Right, "Right"},
                           {KeyCode::Down, "Down"},
                           {KeyCode::Left, "Left"}})
    arrowFor[*KeyboardPlay::RollFor(key)] = name;
  std::vector<Shape*> leftToRight = keys.PaletteLeftToRight();
  auto keyFor = [&](Shape* s) {
    auto at = std::find(leftToRight.begin(), leftToRight.end(), s);
    return std::to_string(at - leftToRight.begin() + 1);
  };
  // The pad picks with its shoulders: RB takes the next shape still in the palette, from the
  // left; each shape laid leaves the palette.
  std::vector<Shape*> unused = keys.PaletteLeftToRight();
  unused.erase(std::remove(unused.begin(), unused.end(), nullptr), unused.end());
  auto pick = [&](Shape* s) {
    if (!pad) return "key " + keyFor(s) + "\n";
    std::string presses;
    for (Shape* u : unused) {
      presses += "pad RB\nwait 2\n";
      if (u == s) break;
    }
    unused.erase(std::remove(unused.begin(), unused.end(), s), unused.end());
    return presses;
  };
  const std::string place = pad ? "pad-to " : "tab-to ";
  const std::string drop = pad ? "pad A\n" : "key Return\n";
  int rollsMade = 0;
  auto roll = [&](ShapeMoveDirection d) {
    if (!pad) return "key " + arrowFor.at(d) + "\n";
    return std::string(rollsMade++ % 2 == 0 ? "pad " : "pad Stick") + arrowFor.at(d) + "\n";
  };
  std::ostringstream script;
  // At rest, and then long enough for the tutorial's checks (ten a second) to have had their say:
  // a stage of the tutorial that begins blocks the keys for a moment.
  const std::string rest = "wait-idle\nwait-seconds 0.2\nwait-idle\n";
  script << rest;
  auto rolls = [&](const std::vector<ShapeMoveDirection>& ds) {
    for (ShapeMoveDirection d : ds) script << roll(d) << rest;
  };
  if (hole.parUnfoldSequence.empty()) {
    // The first hole is drawn by hand: its one shape rolls along the path to the end.
    std::vector<Vector3> path = hole.parPath;
    path.push_back(hole.endPosition->position());
    std::vector<ShapeMoveDirection> ds;
    for (size_t i = 1; i < path.size(); ++i) {
      Vector3 step = Flatten(path[i]) - Flatten(path[i - 1]);
      for (ShapeMoveDirection d : {ShapeMoveDirection::Forward, ShapeMoveDirection::Back,
                                   ShapeMoveDirection::Left, ShapeMoveDirection::Right})
        if (GetDirection(d) == step) ds.push_back(d);
    }
    script << pick(lm.levelShapesInPlay.at(0)) << place << "0 0\n" << drop << rest;
    rolls(ds);
  } else {
    for (size_t i = 0; i < hole.parUnfoldSequence.size(); ++i) {
      Shape* s = lm.levelShapesInPlay.at(static_cast<size_t>(hole.hintSlotOrder.at(i)));
      Vector3 at = Flatten(hole.unfoldPlaces.at(i));
      script << pick(s) << place << at.x << ' ' << at.z << " 0\n" << drop << rest;
      rolls(lm.GetSequenceList(*s, hole)
                .at(static_cast<size_t>(hole.parUnfoldSequence[i]))
                .directions);
    }
  }
  return script.str();
}

inline std::string SolutionByKeys(int holeNumber, const std::filesystem::path& dataDir) {
  return SolutionBy(holeNumber, dataDir, false);
}
inline std::string SolutionByPad(int holeNumber, const std::filesystem::path& dataDir) {
  return SolutionBy(holeNumber, dataDir, true);
}

}  // namespace brevant::testing
