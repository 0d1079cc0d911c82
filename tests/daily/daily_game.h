// The headless game with a clock the test moves, on a save made for the case, and the daily hole
// as the command-line tool builds it for a date, to compare the game's daily with.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/flow_game.h"
#include "generation/calendar_date.h"
#include "generation/hole_report.h"
#include "persistence/packed_date.h"
#include "persistence/save_json_writer.h"
#include "platform/app_paths.h"
#include "platform/local/atomic_file.h"
#include "platform/localization/localization_store.h"
#include "platform/prefs/preferences.h"
#include "puzzle/palette_drop.h"
#include "support/run_process.h"

namespace brevant::test {

// The instant at which the local wall clock reads the given date and time.
inline SystemTime LocalInstant(CalendarDate d, int hour = 12, int minute = 0, int second = 0) {
  using namespace std::chrono;
  const auto days = sys_days(year_month_day(year(d.year), month(static_cast<unsigned>(d.month)),
                                            day(static_cast<unsigned>(d.day))))
                        .time_since_epoch()
                        .count();
  const std::int64_t ticks = (days + kUnixEpochTicks / kTicksPerDay) * kTicksPerDay +
                             (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
  return ToInstant({ticks, DateKind::Local});
}

inline CalendarDate DaysAfter(CalendarDate d, int n) {
  for (int i = 0; i < n; ++i) d = NextDay(d);
  return d;
}

// The game's local "now", moved by the test.
struct TestClock {
  SystemTime now = LocalInstant({2026, 12, 17});
  std::function<SystemTime()> Reader() {
    return [this] { return now; };
  }
};

// A record on campaign hole `hole` with the intro seen, as a player past the first holes has.
inline SaveData RecordOnHole(int hole) {
  SaveData d;
  d.version = SaveData::CURRENT_SAVE_GAME_VERSION;
  d.holeReset = SaveData::CURRENT_HOLE_RESET_VERSION;
  d.hole = hole;
  d.showIntro = false;
  return d;
}

inline void PutSave(const std::filesystem::path& data, const SaveData& d) {
  ASSERT_TRUE(WriteFileAtomically(data / kSaveFileName, CompressString(WriteSaveJson(d))));
}

// `brevant-cli daily D --json`: the daily hole of a date as the tool builds it.
inline nlohmann::json CliDaily(CalendarDate d) {
  const testing::ProcessResult r =
      testing::RunProcess({BREVANT_CLI_PATH, "daily", ToString(d), "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  return nlohmann::json::parse(r.out, nullptr, false);
}

// The game in a data folder on a clock, booted from the save there and played from the tap.
struct DailyGame {
  Folder data, cloud;
  TestClock clock;
  std::unique_ptr<FlowGame> game;

  // Starts (or restarts, as a player quitting and coming back) the game on the data folder,
  // with the preferences (the last language among them) read from it afresh: never from the
  // machine's own data folder, which tests running side by side would share.
  void Launch() {
    game.reset();
    AppPaths::SetDataDir(data.path());
    Preferences::ResetDefault();
    LocalizationStore::ResetInstance();
    game = std::make_unique<FlowGame>(data.path(), cloud.path(), false, clock.Reader());
  }
  FlowGame& g() { return *game; }
  LM& lm() { return game->lm(); }
  SaveData& save() { return game->gm().saveData; }
  // Plays the current hole's recorded solution, steps `from` … `from` + `count` − 1 of it: each
  // shape dropped on its recorded cell as a released drag puts it (the finger on its first
  // contact point), then swiped along its sequence. True when the hole is solved.
  bool PlaySolution(size_t from = 0, size_t count = SIZE_MAX) {
    const Hole& h = *lm().currentHole;
    std::vector<std::function<bool()>> steps;
    for (size_t i = 0; i < h.shapeOrder.size(); ++i) {
      const size_t slot = static_cast<size_t>(h.hintSlotOrder[i]);
      const Vector3 cell = h.startPosition->position() + h.unfoldPlaces[i];
      steps.push_back([this, slot, cell] {
        Shape* s = lm().levelShapesInPlay[slot];
        return DropOnSpot(lm(), *s, cell) && game->Play("wait-idle");
      });
      const Shape* t = lm().FindLevelShape(h.shapeOrder[i]);
      const auto& seq = lm().GetSequenceList(*t, h)[static_cast<size_t>(h.parUnfoldSequence[i])];
      for (ShapeMoveDirection d : seq.directions) {
        std::string name(ToString(d));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        steps.push_back([this, name] { return game->Play("swipe " + name + " 180"); });
      }
    }
    for (size_t i = from; i < steps.size() && i - from < count; ++i) {
      if (lm().state == GameState::Over) break;
      if (!steps[i]()) return false;
    }
    return lm().state == GameState::Over;
  }
  // Asks for a switch and plays until it has ended; false when it does not end in a minute.
  bool Switch(bool toDaily) {
    if (toDaily) lm().SwitchToDaily();
    else lm().SwitchToCampaign();
    const GameType wanted = toDaily ? GameType::Daily : GameType::Campaign;
    return game->RunUntil([this, wanted] {
      return !lm().isSwitching && lm().currentGameType == wanted;
    }) && game->Play("wait-idle");
  }
};

}  // namespace brevant::test
