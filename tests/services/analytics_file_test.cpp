// Analytics on this machine: each event, with the player's statistics, appended as one JSON line
// to a file in the data folder, read back by another program's JSON reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "persistence/gm.h"
#include "persistence/test_support.h"
#include "platform/local/local_analytics.h"
#include "platform/log.h"
#include "support/run_process.h"

namespace brevant {
namespace {

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(e.path(), folder).string());
  return names;
}

TEST(AnalyticsFile, EventsAreAppendedAsJsonLinesWithThePlayersStatistics) {
  Log::SetEcho(false);
  test::TempFolder data;
  const std::filesystem::path file = data / "analytics.jsonl";
  LocalAnalytics analytics(file);
  GmOptions o{data.path(), nullptr, {}};
  o.platform.analytics = &analytics;
  GM gm(std::move(o));
  gm.saveData.launches = 3;
  gm.saveData.hints = 7;
  gm.saveData.hole = 12;
  gm.saveData.secondsPlayed = 90.5;
  gm.saveData.adCountHint = 2;
  gm.saveData.adCountSkip = 1;
  const auto before = FilesIn(data.path());

  gm.LogAnalytics(
      "Hole_Complete",
      {{"HintCount", 2}, {"Skipped", true}, {"Name", std::string("say \"hi\" \xC3\xA9")}});
  gm.saveData.hole = 13;
  gm.LogAnalytics("Switch_Daily", {{"Daily Hole", 4}});

  // Python reads every line on its own and prints what it found.
  const char* reader = R"(
import json, sys
for line in open(sys.argv[1], encoding='utf-8'):
    e = json.loads(line)
    d = e['data']
    print(e['event'], d['Sessions'], d['SecondsPlayed'], d['GameVersion'], d['Hints'], d['Hole'], d['AdsHints'],
          d['AdsSkips'], json.dumps({k: v for k, v in d.items() if k not in (
          'Sessions', 'SecondsPlayed', 'GameVersion', 'Hints', 'Hole', 'AdsHints', 'AdsSkips')}, ensure_ascii=False))
)";
  testing::ProcessResult r = testing::RunProcess({"/usr/bin/python3", "-c", reader, file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Hole_Complete 3 90.5 1.0.0 (1) 7 12 2 1 {\"HintCount\": 2, \"Skipped\": true, "
            "\"Name\": \"say \\\"hi\\\" \xC3\xA9\"}\n"
            "Switch_Daily 3 90.5 1.0.0 (1) 7 13 2 1 {\"Daily Hole\": 4}\n");
  // Nothing but the one file appeared in the data folder.
  auto after = FilesIn(data.path());
  after.erase("analytics.jsonl");
  EXPECT_EQ(after, before);
}

TEST(AnalyticsFile, AFileThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  Log::SetEcho(false);
  Log::Clear();
  test::TempFolder data;
  std::filesystem::create_directory(data / "analytics.jsonl");  // a folder where the file should be
  LocalAnalytics analytics(data / "analytics.jsonl");
  GmOptions o{data.path(), nullptr, {}};
  o.platform.analytics = &analytics;
  GM gm(std::move(o));
  gm.LogAnalytics("Install", {{"Platform", std::string("Linux")}});
  EXPECT_TRUE(Log::Contains("Analytics: Install Failed", LogLevel::Error));
}

}  // namespace
}  // namespace brevant
