// The headless game for tests of hints, skips and rewarded breaks: the play world started on a
// campaign hole, a hint badge on every palette slot, and readers of what the helps left behind
// (badges, hint tiles, notices, the analytics file, the save file).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/flow_game.h"
#include "platform/local/local_rewarded_video.h"
#include "platform/scene/game_object.h"
#include "puzzle/hint_tile.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"
#include "ui/hud/ui_hint_number.h"
#include "ui/panels/panel_notification.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"

namespace brevant::test {

class HelpsGame : public FlowGame {
 public:
  HelpsGame(const std::filesystem::path& data, const std::filesystem::path& cloud)
      : FlowGame(data, cloud), data_(data) {}

  // Campaign hole n, untouched and playable, with a badge on every slot.
  bool StartOn(int n) {
    if (!world || !world->StartCampaignHole(n, false)) return false;
    for (Slot* s : lm().uiSlots)
      lm().hintSlotNumbers.push_back(s->gameObject().AddComponent<UIHintNumber>());
    return true;
  }
  SaveData& save() { return gm().saveData; }

  // The slots whose badge shows, with the number shown, in slot order: "slot:number ...".
  std::string Badges() {
    std::string out;
    for (size_t i = 0; i < lm().hintSlotNumbers.size(); ++i) {
      const UIHintNumber* b = lm().hintSlotNumbers[i];
      if (b->shown)
        out += (out.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(b->number);
    }
    return out;
  }
  // How many of the solution's shapes have every hint tile showing.
  int ShapesWithTilesShown() {
    int shown = 0;
    for (const auto& [step, tiles] : hole().shapeHints) {
      bool all = !tiles.empty();
      for (const HintTile* t : tiles) all = all && t->IsVisible();
      shown += all;
    }
    return shown;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Panel_Notification::inst->shown) {
      std::string line = n.key;
      for (const std::string& p : n.formatParams) line += " " + p;
      out.push_back(line);
    }
    return out;
  }
  // The analytics file's events of that name, each as its "data" object.
  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::vector<nlohmann::json> out;
    std::ifstream in(data_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(j.is_discarded()) << line;
      if (!j.is_discarded() && j.value("event", "") == name) out.push_back(j["data"]);
    }
    return out;
  }
  // The record in the data folder's save file, once the save writer has caught up.
  SaveData OnDisk() {
    std::optional<SaveData> d = Saved();
    EXPECT_TRUE(d);
    return d ? *d : SaveData{};
  }
  // The rewarded break, shown and let run out (the card counts down in unscaled frame time).
  bool WatchBreak() {
    LocalRewardedVideo& v = world->videos();
    if (!v.IsShowing()) return false;
    return RunUntil([&v] { return !v.IsShowing(); }, static_cast<int>((v.BreakSeconds() + 1) * 60));
  }
  // How many gestures place and roll the recorded solution's first shape.
  size_t FirstShapeGestures() {
    const Hole& h = hole();
    const Shape* kind = nullptr;
    for (Shape* k : lm().levelShapes)
      if (k->shapeType == h.shapeOrder[0]) kind = k;
    return 1 + lm().GetSequenceList(*kind, h)[static_cast<size_t>(h.parUnfoldSequence[0])]
                   .directions.size();
  }
  // Runs until the skip routine and whatever it started have ended.
  bool UntilSkipEnds() {
    return RunUntil([this] { return !lm().isSkipping && !lm().isFlashingPieces && !lm().undoing; },
                    60 * 60);
  }

 private:
  std::filesystem::path data_;
};

}  // namespace brevant::test
