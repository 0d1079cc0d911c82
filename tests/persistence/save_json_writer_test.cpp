// The save writer's exact text: layout, nesting, numbers and string escapes.
#include "persistence/save_json_writer.h"

#include <gtest/gtest.h>

#include "persistence/json_text_writer.h"
#include "puzzle/move_history.h"
#include "save_text_fixtures.h"

namespace brevant {
namespace {

TEST(SaveJsonWriter, NewRecordIsTheExactPrettyText) {
  const std::string text = WriteSaveJson(SaveData{});
  EXPECT_EQ(text, test::RecordText(test::NewRecordMembers()));
  EXPECT_EQ(text.back(), '}');  // no trailing line feed
}

TEST(SaveJsonWriter, NestedHolesMovesAchievementsAndDictionaries) {
  SaveData d;
  d.holesComplete[7] = true;
  d.holesComplete[8] = false;
  d.lastDailiesCompleted = {-8585000000000000000, -8584999136000000000};
  HoleSaveView hole{.hole = 7,
                    .isDaily = false,
                    .complete = true,
                    .holeBonusesAwarded = true,
                    .hasNoBonusTiles = true,
                    .shrinkPositions = {{2.5f, 3.5f}, {-2.5f, 0.4f}}};
  d.campaignHoleData.emplace_back(&hole);
  d.dailyHoleData = LeanHoleData{};
  d.achievementData = {{"DAILY", true}};
  MoveHistory move;
  move._shapeIndex = 1;
  move.serialisedDirection = 2;
  move.serialisedDetachedFace = 3;
  move._pivot = {0.5f, 0, -1.5f};
  move._rot = {0, 0, 90};
  d.campaignMoves = {move.Serialise()};

  std::vector<std::string> m = test::NewRecordMembers();
  test::ReplaceMember(m, "holesComplete",
                      "\"holesComplete\": {\n\t\t\"7\": true,\n\t\t\"8\": false\n\t}");
  test::ReplaceMember(
      m, "campaignMoves",
      "\"campaignMoves\": [\n\t\t\"{\\\"_shapeIndex\\\":1,\\\"serialisedDirection\\\":2,"
      "\\\"serialisedDetachedFace\\\":3,\\\"_pivot\\\":{\\\"x\\\":0.5,\\\"y\\\":0,\\\"z\\\":-1.5},"
      "\\\"_rot\\\":{\\\"x\\\":0,\\\"y\\\":0,\\\"z\\\":90}}\"\n\t]");
  test::ReplaceMember(
      m, "lastDailiesCompleted",
      "\"lastDailiesCompleted\": [\n\t\t-8585000000000000000,\n\t\t-8584999136000000000\n\t]");
  test::ReplaceMember(m, "campaignHoleData",
                      "\"campaignHoleData\": [\n"
                      "\t\t{\n"
                      "\t\t\t\"@type\": \"LeanHoleData\",\n"
                      "\t\t\t\"hole\": 7,\n"
                      "\t\t\t\"shrinkPositions\": [\n"
                      "\t\t\t\t{\n\t\t\t\t\t\"@type\": \"SerializedVector2\",\n\t\t\t\t\t\"x\": "
                      "2,\n\t\t\t\t\t\"y\": 4\n\t\t\t\t},\n"
                      "\t\t\t\t{\n\t\t\t\t\t\"@type\": \"SerializedVector2\",\n\t\t\t\t\t\"x\": "
                      "-2,\n\t\t\t\t\t\"y\": 0\n\t\t\t\t}\n"
                      "\t\t\t],\n"
                      "\t\t\t\"bonusAwarded\": true\n"
                      "\t\t}\n"
                      "\t]");
  test::ReplaceMember(m, "dailyHoleData",
                      "\"dailyHoleData\": {\n\t\t\"@type\": \"LeanHoleData\",\n\t\t\"hole\": 0,\n"
                      "\t\t\"shrinkPositions\": [],\n\t\t\"bonusAwarded\": false\n\t}");
  test::ReplaceMember(m, "achievementData",
                      "\"achievementData\": [\n\t\t{\n\t\t\t\"@type\": \"AchievementData\",\n"
                      "\t\t\t\"id\": \"DAILY\",\n\t\t\t\"complete\": true\n\t\t}\n\t]");
  EXPECT_EQ(WriteSaveJson(d), test::RecordText(m));
}

TEST(SaveJsonWriter, CompactFormWithoutHints) {
  SaveData d;
  d.holesComplete[3] = true;
  const std::string text = WriteSaveJson(d, false, false);
  EXPECT_EQ(text.rfind("{\"launches\":0,\"version\":-1,\"holeReset\":0,\"timestamp\":0,", 0), 0u);
  EXPECT_NE(text.find("\"holesComplete\":{\"3\":true},\"bonusesAwarded\":{},"), std::string::npos);
  EXPECT_EQ(text.find_first_of("\n\t "), std::string::npos);
  EXPECT_EQ(text.find("@type"), std::string::npos);
}

TEST(SaveJsonWriter, FloatsUseTheSevenDigitGeneralForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.0f, "1"},
      {-3.0f, "-3"},
      {0.3f, "0.3"},
      {2.5f, "2.5"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {1234567.0f, "1234567"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {3.0e38f, "3E+38"},
      {-1.5e-7f, "-1.5E-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
}

TEST(SaveJsonWriter, StringEscapes) {
  const struct {
    std::string in;
    const char* out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"back\\slash \"q\"", "\"back\\\\slash \\\"q\\\"\""},
      {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
      {"\v", "\"\\u000b\""},
      {std::string(1, '\0') + "\x1f\x7f", "\"\\u0000\\u001f\\u007f\""},
      {"caf\xc3\xa9", "\"caf\\u00e9\""},
      {"\xe2\x82\xac", "\"\\u20ac\""},
      {"\xf0\x9f\x98\x80", "\"\\ud83d\\ude00\""},
      {"bad\xff", "\"bad\\ufffd\""},
      {"/~ ", "\"/~ \""},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendQuotedString(out, c.in);
    EXPECT_EQ(out, c.out);
  }
}

TEST(SaveJsonWriter, SecondsPlayedKeepsCountingAndIsStoredAsFloat) {
  SaveData d;
  // 150 hours of 1/60-s frames: a 32-bit float sum stalls at 2^19 s (about 145 hours).
  const double frame = 1.0 / 60.0;
  for (int i = 0; i < 150 * 3600 * 60; ++i) d.secondsPlayed += frame;
  EXPECT_NEAR(d.secondsPlayed, 540000.0, 0.01);
  // Past 2^19 s one frame still counts (it would vanish in a float).
  SaveData past;
  past.secondsPlayed = 524288.0;
  past.secondsPlayed += frame;
  EXPECT_GT(past.secondsPlayed, 524288.0);
  EXPECT_NE(WriteSaveJson(d).find("\"secondsPlayed\": 540000,"), std::string::npos);
}

}  // namespace
}  // namespace brevant
