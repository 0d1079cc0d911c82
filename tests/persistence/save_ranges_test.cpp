// Numbers at and past the edges of their types: every record the reader accepts is written back
// as text the reader accepts again, and read values are held to their ranges.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "persistence/json_value_reader.h"
#include "persistence/save_data_ranges.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"

namespace brevant {
namespace {

// One extreme value for each kind of stored number.
struct Extremes {
  std::int64_t wide;
  int narrow;
  double real;
};

// A record text with every stored field, every list and dictionary one element long, every
// number set to the extreme of its kind.
Json RecordOfExtremes(const Extremes& e) {
  Json j = Json::object();
  const Json hole = {{"hole", e.narrow},
                     {"shrinkPositions", {{{"x", e.real}, {"y", -e.real}}}},
                     {"bonusAwarded", true}};
  SaveData d;
  VisitFields(d, [&](const char* key, auto&& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<T, int>) j[key] = e.narrow;
    else if constexpr (std::is_same_v<T, std::int64_t>) j[key] = e.wide;
    else if constexpr (std::is_same_v<T, bool>) j[key] = true;
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, WideFloatField<double>>)
      j[key] = e.real;
    else if constexpr (std::is_same_v<T, IntBoolDictionary>)
      j[key] = {{std::to_string(e.narrow), true}};
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
      j[key] = {"{\"_shapeIndex\":0}"};
    else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) j[key] = {e.wide};
    else if constexpr (std::is_same_v<T, std::vector<LeanHoleData>>) j[key] = {hole};
    else if constexpr (std::is_same_v<T, std::optional<LeanHoleData>>) j[key] = hole;
    else if constexpr (std::is_same_v<T, std::vector<AchievementData>>)
      j[key] = {{{"id", "DAILY"}, {"complete", true}}};
    else static_assert(sizeof(T) == 0, "a stored field of a kind this test does not know");
  });
  return j;
}

TEST(SaveRanges, EveryExtremeTheReaderAcceptsIsWrittenAsTextItAcceptsAgain) {
  constexpr auto kWide = std::numeric_limits<std::int64_t>::max();
  constexpr auto kNarrow = std::numeric_limits<int>::max();
  const Extremes cases[] = {
      {kWide, kNarrow, 3.5e38},             // past a float's range
      {-kWide - 1, -kNarrow - 1, -3.5e38},  // the other way
      {0, 0, 1e300},                        // far past it, still a double
      {1, 1, static_cast<double>(std::numeric_limits<float>::max())},
      {-1, -1, 1e-46},  // below a float's smallest
      {2, 2, 1.4e-45},  // a float's smallest, subnormal
      {3, 3, -0.0},
  };
  for (const Extremes& c : cases) {
    SCOPED_TRACE(std::to_string(c.real));
    const std::string text = RecordOfExtremes(c).dump(1, '\t');
    const SaveReadResult first = ReadSaveJson(text);
    ASSERT_TRUE(first.record.has_value()) << first.error;
    const std::string written = WriteSaveJson(*first.record);
    for (const char* never : {"inf", "nan", "Inf", "NaN"})
      EXPECT_EQ(written.find(never), std::string::npos) << never;
    const SaveReadResult again = ReadSaveJson(written);
    ASSERT_TRUE(again.record.has_value()) << again.error << "\n" << written;
    EXPECT_EQ(WriteSaveJson(*again.record), written);
    EXPECT_EQ(*again.record, *first.record);
  }
}

TEST(SaveRanges, ReadValuesAreHeldToTheirRanges) {
  const struct {
    const char* json;
    bool (*holds)(const SaveData&);
  } cases[] = {
      {R"({"musicVol": 3.5e38, "sfxVol": 1e39})",
       [](const SaveData& d) { return d.musicVol == 1 && d.sfxVol == 1; }},
      {R"({"musicVol": -2, "sfxVol": 0.25})",
       [](const SaveData& d) { return d.musicVol == 0 && d.sfxVol == 0.25f; }},
      {R"({"secondsPlayed": 3.5e38})",
       [](const SaveData& d) { return d.secondsPlayed == kMostSecondsPlayed; }},
      {R"({"secondsPlayed": -5})", [](const SaveData& d) { return d.secondsPlayed == 0; }},
      {R"({"hole": 2147483647})", [](const SaveData& d) { return d.hole == kHighestSavedHole; }},
      {R"({"hole": -5})", [](const SaveData& d) { return d.hole == 0; }},
      {R"({"hole": 600})", [](const SaveData& d) { return d.hole == 600; }},
      {R"({"undoesUsedOnCurrentHole": 2147483647, "dailyUndoesUsed": 2147483647})",
       [](const SaveData& d) {
         return d.undoesUsedOnCurrentHole == kHighestSavedCount &&
                d.dailyUndoesUsed == kHighestSavedCount;
       }},
      {R"({"launches": 2147483647, "hints": -3, "numDaily": 12})",
       [](const SaveData& d) {
         return d.launches == kHighestSavedCount && d.hints == 0 && d.numDaily == 12;
       }},
      {R"({"campaignHoleData": [{"hole": 2147483647, "shrinkPositions": [{"x": 1e39, "y": -3e38}]}]})",
       [](const SaveData& d) {
         const LeanHoleData& h = d.campaignHoleData.at(0);
         return h.hole == kHighestSavedHole &&
                h.shrinkPositions.at(0).x == kFarthestSavedPosition &&
                h.shrinkPositions.at(0).y == -kFarthestSavedPosition;
       }},
  };
  for (const auto& c : cases) {
    const SaveReadResult r = ReadSaveJson(c.json);
    ASSERT_TRUE(r.record.has_value()) << c.json << ": " << r.error;
    EXPECT_TRUE(c.holds(*r.record)) << c.json << "\n" << WriteSaveJson(*r.record);
  }
  // A counter held below the int limit counts on without overflowing.
  SaveData d = ReadSaveJson(R"({"undoesUsedOnCurrentHole": 2147483647})").record.value();
  d.undoesUsedOnCurrentHole += 1;
  EXPECT_EQ(d.undoesUsedOnCurrentHole, kHighestSavedCount + 1);
}

TEST(SaveRanges, TheWriterTurnsWhatJsonCannotHoldIntoNumbersItCan) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {std::numeric_limits<float>::infinity(), "3.402823E+38"},
      {-std::numeric_limits<float>::infinity(), "-3.402823E+38"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::infinity()), "1.79769313486231E+308");
  SaveData d;
  d.secondsPlayed = 1e300;  // as a double in memory; stored as a float
  const std::string text = WriteSaveJson(d);
  EXPECT_NE(text.find("\"secondsPlayed\": 3.402823E+38,"), std::string::npos);
  EXPECT_TRUE(ReadSaveJson(text).record.has_value());
}

}  // namespace
}  // namespace brevant
