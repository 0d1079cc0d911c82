// Reading save JSON: any spacing, unknown and missing keys, number forms, nulls, bad input.
#include "persistence/save_json_reader.h"

#include <gtest/gtest.h>

#include "persistence/save_json_writer.h"
#include "puzzle/move_history.h"

namespace brevant {
namespace {

SaveData Read(const std::string& text) {
  SaveReadResult r = ReadSaveJson(text);
  EXPECT_TRUE(r.record.has_value()) << r.error << "\n" << text;
  return r.record.value_or(SaveData{});
}

SaveData RichRecord() {
  SaveData d;
  d.launches = 12;
  d.version = 19;
  d.timestamp = -8585000000000000000;
  d.holesComplete[4] = true;
  d.holesComplete[3] = false;  // insertion order, not key order
  d.bonusesAwarded[4] = true;
  d.hole = 4;
  d.musicVol = 0.3f;
  d.secondsPlayed = 1234.5;
  d.campaignMoves = {"{\"_shapeIndex\":0}", "two \"quoted\""};
  d.lastDailiesCompleted = {-8585000000000000000};
  HoleSaveView h{.hole = 4, .isDaily = true, .shrinkPositions = {{1, 2}}};
  d.campaignHoleData.emplace_back(&h);
  d.dailyHoleData = LeanHoleData(&h);
  d.achievementData = {{"DAILY", true}, {"caf\xc3\xa9", false}};
  return d;
}

TEST(SaveJsonReader, ReadsBackWhatTheWriterWrote) {
  const SaveData d = RichRecord();
  SaveData back = Read(WriteSaveJson(d));
  back.lastDailyTime = d.lastDailyTime;  // rebuilt by the after-read hook
  back.lastSkipTime = d.lastSkipTime;
  EXPECT_EQ(back, d);
  EXPECT_EQ(WriteSaveJson(back), WriteSaveJson(d));
  EXPECT_EQ(back.holesComplete.begin()->first, 4);
}

TEST(SaveJsonReader, AcceptsAnySpacing) {
  const std::string text = WriteSaveJson(RichRecord());
  const SaveData compact = Read(WriteSaveJson(RichRecord(), false, false));
  std::string spaced;
  for (char c : text) spaced += c == '\t' ? std::string(" \r\n ") : std::string(1, c);
  EXPECT_EQ(WriteSaveJson(Read(spaced)), text);
  EXPECT_EQ(WriteSaveJson(compact), text);
}

TEST(SaveJsonReader, DropsUnknownKeysAndDefaultsMissingOnes) {
  const SaveData d = Read(R"({"hints": 9, "futureField": {"deep": [1, 2]}, "@type": "Other",
                              "holesComplete": {"5": true}, "campaignHoleData": [{"hole": 3, "extra": 1}]})");
  EXPECT_EQ(d.hints, 9);
  EXPECT_TRUE(d.holesComplete.Contains(5));
  ASSERT_EQ(d.campaignHoleData.size(), 1u);
  EXPECT_EQ(d.campaignHoleData[0].hole, 3);
  EXPECT_TRUE(d.campaignHoleData[0].shrinkPositions.empty());
  SaveData expected;
  expected.hints = 9;
  expected.holesComplete[5] = true;
  expected.campaignHoleData = d.campaignHoleData;
  EXPECT_EQ(WriteSaveJson(d), WriteSaveJson(expected));
  EXPECT_EQ(WriteSaveJson(d).find("futureField"), std::string::npos);
}

TEST(SaveJsonReader, NumberForms) {
  // selectedTheme and secondsPlayed: an int and a stored float whose ranges hold every value here.
  const struct {
    const char* json;
    int selectedTheme;
    float secondsPlayed;
  } cases[] = {
      {R"({"selectedTheme": 7, "secondsPlayed": 1E-05})", 7, 1e-05f},
      {R"({"selectedTheme": 5E0, "secondsPlayed": 1e-05})", 5, 1e-05f},
      {R"({"selectedTheme": 2.5, "secondsPlayed": 1.234568E+07})", 2, 12345680.0f},
      {R"({"selectedTheme": -3, "secondsPlayed": 0})", -3, 0.0f},
      {R"({"selectedTheme": 3.5E0, "secondsPlayed": 2})", 4, 2.0f},
  };
  for (const auto& c : cases) {
    const SaveData d = Read(c.json);
    EXPECT_EQ(d.selectedTheme, c.selectedTheme) << c.json;
    EXPECT_EQ(static_cast<float>(d.secondsPlayed), c.secondsPlayed) << c.json;
  }
  EXPECT_EQ(Read(R"({"timestamp": -8585000000000000000})").timestamp, -8585000000000000000);
}

TEST(SaveJsonReader, NullDailyHoleStaysMissingAndNullListsReadEmpty) {
  const SaveData d =
      Read(R"({"dailyHoleData": null, "campaignMoves": null, "holesComplete": null})");
  EXPECT_FALSE(d.dailyHoleData.has_value());
  EXPECT_TRUE(d.campaignMoves.empty());
  EXPECT_TRUE(Read(R"({"dailyHoleData": {"hole": 2}})").dailyHoleData.has_value());
}

TEST(SaveJsonReader, RefusesTextThatIsNotARecord) {
  const char* cases[] = {
      "",
      "{",
      "[1, 2]",
      "{\"hints\": \"five\"}",
      "{\"hints\": 3000000000}",
      "{\"holesComplete\": {\"x\": true}}",
      "{\"campaignMoves\": {}}",
      "{\"dailyHoleData\": 5}",
      "{\"hints\": 1} trailing",
      "{/* comment */}",
  };
  for (const char* text : cases) {
    SaveReadResult r = ReadSaveJson(text);
    EXPECT_FALSE(r.record.has_value()) << text;
    EXPECT_FALSE(r.error.empty()) << text;
  }
}

TEST(SaveJsonReader, NestingAndSizeAreBoundedWhileParsing) {
  auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  auto values = [](std::size_t n) {
    std::string list = "[0";
    for (std::size_t i = 1; i < n; ++i) list += ",0";
    return list + "]";
  };
  const struct {
    const char* name;
    std::string text;
    bool read;
    const char* why;
  } cases[] = {
      {"an unknown key nested to the limit", "{\"x\": " + nested(kSaveJsonMaxDepth - 1) + "}", true,
       ""},
      {"one level deeper", "{\"x\": " + nested(kSaveJsonMaxDepth) + "}", false,
       "nested deeper than 16"},
      {"a million levels", std::string(1'000'000, '['), false, "nested deeper than 16"},
      // The record and its list count as two values.
      {"values to the limit", "{\"x\": " + values(kSaveJsonMaxValues - 2) + "}", true, ""},
      {"one value more", "{\"x\": " + values(kSaveJsonMaxValues - 1) + "}", false,
       "more than 250000 values"},
      {"moves whose text would pass the record's size",
       "{\"campaignMoves\": [\"" + std::string(kMaxRecordTextBytes, 'm') + "\"]}", false,
       "too large to be saved again"},
  };
  for (const auto& c : cases) {
    const SaveReadResult r = ReadSaveJson(c.text);
    EXPECT_EQ(r.record.has_value(), c.read) << c.name << ": " << r.error;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << c.name << ": " << r.error;
  }
  // A move is held to a move's shape as well.
  EXPECT_FALSE(MoveHistory::Deserialise("{\"_pivot\": " + nested(100) + "}").has_value());
}

TEST(SaveJsonReader, DictionariesKeepTheFilesOrderAndTheLastValueOfAKey) {
  const SaveData d = Read(R"({"holesComplete": {"9": true, "-4": false, "9": false, "7": true}})");
  std::vector<std::pair<int, bool>> entries(d.holesComplete.begin(), d.holesComplete.end());
  EXPECT_EQ(entries, (std::vector<std::pair<int, bool>>{{9, false}, {-4, false}, {7, true}}));
  EXPECT_EQ(d.holesComplete.Find(12), nullptr);
  // Many keys: every one is found, in order.
  std::string many = "{\"bonusesAwarded\": {";
  for (int k = 0; k < 100'000; ++k)
    many += (k ? ",\"" : "\"") + std::to_string(k * 7) + "\": " + (k % 3 ? "true" : "false");
  const SaveData big = Read(many + "}}");
  ASSERT_EQ(big.bonusesAwarded.size(), 100'000u);
  EXPECT_EQ(big.bonusesAwarded.begin()[99'999].first, 99'999 * 7);
  EXPECT_TRUE(*big.bonusesAwarded.Find(7));
  EXPECT_FALSE(*big.bonusesAwarded.Find(0));
  EXPECT_EQ(big.bonusesAwarded.Find(8), nullptr);
}

TEST(SaveJsonReader, AfterReadHookRebuildsDates) {
  const SaveData d = Read(R"({"serialisedLastSkipTime": 5000, "serialisedLastDailyTime": -1})");
  EXPECT_EQ(d.lastSkipTime, (DateTime{5000, DateKind::Unspecified}));
  EXPECT_EQ(d.lastDailyTime, DateTime{});
}

TEST(MoveHistoryText, CompactFormRoundTrips) {
  MoveHistory m;
  m._shapeIndex = 2;
  m._direction(ShapeMoveDirection::Back);
  m._detatchedFace(FaceType::Forward);
  m._pivot = {1.5f, 0.5f, -2};
  m._rot = {-90, 0, 0};
  const std::string text = m.Serialise();
  EXPECT_EQ(text,
            "{\"_shapeIndex\":2,\"serialisedDirection\":3,\"serialisedDetachedFace\":4,"
            "\"_pivot\":{\"x\":1.5,\"y\":0.5,\"z\":-2},\"_rot\":{\"x\":-90,\"y\":0,\"z\":0}}");
  const auto back = MoveHistory::Deserialise(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Serialise(), text);
  EXPECT_EQ(back->_direction(), ShapeMoveDirection::Back);
  EXPECT_EQ(back->_shape, nullptr);
  EXPECT_FALSE(MoveHistory::Deserialise("{\"_shapeIndex\":\"a\"}").has_value());
  EXPECT_FALSE(MoveHistory::Deserialise("not json").has_value());
}

}  // namespace
}  // namespace brevant
