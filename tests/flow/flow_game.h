// The headless game as a player meets it: the play world of a data folder and a cloud folder,
// stepped frame by frame, played through scripts of gestures aimed through its own cameras.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "flow/lm.h"
#include "flow/play_script.h"
#include "flow/play_world.h"
#include "generation/lm_generation.h"
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant::test {

// A temporary folder for a data folder or a cloud folder, removed with everything in it.
using Folder = TempFolder;

class FlowGame {
 public:
  // `clock` is the game's local "now" (the system clock when empty).
  FlowGame(const std::filesystem::path& data, const std::filesystem::path& cloud,
           bool splash = false, std::function<SystemTime()> clock = {}) {
    Log::SetEcho(false);
    Camera::SetScreenSize(540, 960);
    std::string error;
    PlayWorldOptions o{AppPaths::ContentDir(), data, cloud};
    o.skipSplash = !splash;
    o.clock = std::move(clock);
    world = PlayWorld::Create(o, error);
    EXPECT_TRUE(world) << error;
  }

  LM& lm() { return world->lm(); }
  GM& gm() { return world->gm(); }
  Scene& scene() { return world->scene(); }
  Hole& hole() { return *lm().currentHole; }

  void Frame() {
    InputState& input = GameInput();
    input.BeginFrame();
    if (script_) script_->Feed(input, lm());
    scene().Step(1.0f / 60);
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) Frame();
  }
  // Plays the script to its end and the game to rest after it (and a few frames more, so that
  // checks made ten times a second, like the tutorial's, catch up); false when it does not end.
  // Without `settle` it returns as soon as the script's last gesture has been fed.
  bool Play(const std::string& text, bool settle = true, int maxFrames = 60 * 120) {
    std::string error;
    auto parsed =
        PlayScript::Parse(text + (settle ? "\nwait-idle\nwait 8\nwait-idle\n" : "\n"), error);
    EXPECT_TRUE(parsed) << error;
    if (!parsed) return false;
    script_ = std::move(parsed);
    const bool ended = RunUntil([this] { return script_->done(); }, maxFrames);
    script_.reset();
    return ended;
  }
  // Starts feeding a script from the next frame on, without waiting for it.
  void Begin(const std::string& text) {
    std::string error;
    script_ = PlayScript::Parse(text, error);
    EXPECT_TRUE(script_) << error;
  }
  bool ScriptDone() const { return !script_ || script_->done(); }

  // Boots to the tap to begin, taps (past the introduction), and plays until the hole is playable.
  bool StartPlaying() {
    if (!RunUntil([this] { return lm().state == GameState::Prepare; })) return false;
    if (!Play("tap")) return false;
    // A first start shows the introduction: once its last line is in, a press begins play.
    if (lm().state == GameState::Intro && !Play("tap")) return false;
    return lm().state == GameState::Playing;
  }
  // Plays the current hole's recorded solution as a player would: each shape dragged from its
  // slot onto its drop cell (aimed so its first bottom cube sits there), then swiped along its
  // sequence, one gesture at a time until the
  // hole is solved (a solution may reach the end tile before its last roll). True when solved.
  // Gestures `from` … `from` + `count` − 1 only, for a hole left part way and taken up again.
  bool Solve(size_t from = 0, size_t count = SIZE_MAX) {
    const Hole& h = hole();
    std::vector<std::string> all;
    for (size_t i = 0; i < h.shapeOrder.size(); ++i) {
      const Vector3 cell = h.unfoldPlaces[i];
      all.push_back("drag-slot " + std::to_string(h.hintSlotOrder[i]) + " " +
                    std::to_string(static_cast<int>(std::lround(cell.x))) + " " +
                    std::to_string(static_cast<int>(std::lround(cell.z))) +
                    " 30 0");  // the first bottom cube on the cell, as the solution was recorded
      const Shape* t = nullptr;
      for (Shape* k : lm().levelShapes)
        if (k->shapeType == h.shapeOrder[i]) t = k;
      const auto& seq = lm().GetSequenceList(*t, h)[static_cast<size_t>(h.parUnfoldSequence[i])];
      for (ShapeMoveDirection d : seq.directions)
        all.push_back("swipe " + Lower(ToString(d)) + " 180");
    }
    for (size_t i = from; i < all.size() && i - from < count; ++i) {
      if (lm().state == GameState::Over) break;
      if (!Play(all[i])) return false;
    }
    return lm().state == GameState::Over;
  }
  // The record this game has written to its save file, once the writer has caught up.
  std::optional<SaveData> Saved() {
    gm().WaitForSaves();
    return SavedRecord(gm().SaveDataPath());
  }
  // The record in a folder's save file (a data folder, or the cloud folder's saved game).
  static std::optional<SaveData> SavedRecord(const std::filesystem::path& data) {
    auto bytes = ReadWholeFile(data / kSaveFileName);
    if (!bytes) return std::nullopt;
    return ReadSaveJson(UncompressString(*bytes)).record;
  }

  std::unique_ptr<PlayWorld> world;

 private:
  static std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  }
  std::optional<PlayScript> script_;
};

// The hole-1 tutorial's solution: the cube dropped on the start tile and rolled along the path,
// each gesture once the game has come to rest after the one before.
inline bool SolveTutorial(FlowGame& g) {
  for (const char* gesture : {"drag-slot 0 0 0", "swipe forward 180", "swipe right 180",
                              "swipe forward 180", "swipe right 180", "swipe forward 180"})
    if (!g.Play(gesture)) return false;
  return g.lm().state == GameState::Over;
}

}  // namespace brevant::test
