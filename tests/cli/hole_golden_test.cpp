// Generated holes against records kept in tests/data/holes: speed work on the engine and the
// generator must leave every hole exactly as it was. After a change that alters holes on
// purpose, scripts/regenerate_hole_goldens.sh rewrites the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace brevant {
namespace {

using testing::ReadWhole;
using testing::RunCli;

// The first line where two texts part, to point at the difference.
std::string FirstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(a, la)),
         moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "no line differs";
    if (!moreA || !moreB || la != lb)
      return "line " + std::to_string(line) + ": kept \"" + (moreA ? la : "<end>") + "\", made \"" +
             (moreB ? lb : "<end>") + "\"";
  }
}

TEST(HoleGoldens, EveryKeptHoleIsGeneratedByteForByte) {
  std::vector<std::filesystem::path> files;
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(BREVANT_TEST_DATA_DIR) / "holes"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no kept holes in " << BREVANT_TEST_DATA_DIR << "/holes";
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    std::vector<std::string> args;
    if (name.rfind("hole-", 0) == 0) args = {"hole", name.substr(5), "--json"};
    else if (name.rfind("daily-", 0) == 0) args = {"daily", name.substr(6), "--json"};
    else FAIL() << file << " is neither hole-N.json nor daily-YYYY-MM-DD.json";
    auto r = RunCli(args);
    ASSERT_EQ(r.status, 0) << name << ": " << r.err;
    const std::string kept = ReadWhole(file.string());
    EXPECT_TRUE(r.out == kept) << name << " differs from its record, "
                               << FirstDifference(kept, r.out);
  }
}

}  // namespace
}  // namespace brevant
