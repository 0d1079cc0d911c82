// The damaged-save corpus: files made from a real record (cut short, bytes flipped, ZIP headers
// that lie, values of the wrong type, extreme numbers, broken move lists, archives that inflate to
// far more than they hold, special files), for the corpus test and the load benchmark.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_writer.h"
#include "puzzle/move_history.h"
#include "zip_fields.h"

namespace brevant::test {

using OJson = nlohmann::ordered_json;

// One file of the corpus: bytes to put at the save file's place, or something to make there.
struct Fixture {
  std::string name;
  Bytes bytes;
  std::function<void(const std::filesystem::path& save)> make;  // instead of bytes when set
};

inline SaveData RealRecord() {
  SaveData d;
  d.version = 19;
  d.holeReset = 2;
  d.launches = 31;
  d.hole = 12;
  d.hints = 7;
  d.timestamp = PackLocalTime(std::chrono::sys_days{std::chrono::year{2026} / 5 / 1});
  d.lastDailiesCompleted = {d.timestamp, d.timestamp};
  for (int i = 0; i < 40; ++i) {
    MoveHistory m;
    m._shapeIndex = i / 10;
    m._direction(i % 10 == 0 ? ShapeMoveDirection::None : ShapeMoveDirection::Forward);
    m._pivot = {static_cast<float>(i % 5) + 0.5f, 0.5f, static_cast<float>(i / 5)};
    m._rot = {90, 0, 0};
    d.campaignMoves.push_back(m.Serialise());
  }
  for (int h = 10; h < 15; ++h) {
    HoleSaveView view{.hole = h,
                      .isDaily = false,
                      .complete = h < 12,
                      .holeBonusesAwarded = h == 10,
                      .hasNoBonusTiles = true,
                      .shrinkPositions = {}};
    for (int p = 0; p < 12; ++p)
      view.shrinkPositions.push_back({static_cast<float>(p), static_cast<float>(-p)});
    d.campaignHoleData.emplace_back(&view);
    d.holesComplete[h] = view.complete;
    d.bonusesAwarded[h] = view.holeBonusesAwarded;
    d.bonusTileCollected[h] = true;
  }
  d.dailyHoleData = LeanHoleData{};
  d.achievementData = {{"DAILY", true}, {"LEVEL10", true}, {"SPARE", false}};
  d.musicVol = 0.6f;
  d.secondsPlayed = 5123.25;
  return d;
}

inline std::string RealText() { return WriteSaveJson(RealRecord()); }
inline Bytes Archive(const std::string& text) { return CompressString(text); }

inline std::vector<Fixture> Truncations() {
  const Bytes good = Archive(RealText());
  std::vector<Fixture> out;
  const std::size_t step = std::max<std::size_t>(1, good.size() / 150);
  for (std::size_t n = 0; n < good.size(); n += step)
    out.push_back({"cut to " + std::to_string(n) + " bytes",
                   Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)),
                   {}});
  for (std::size_t n = 1; n <= 22; ++n)  // every cut inside the end record
    out.push_back({"last " + std::to_string(n) + " bytes cut",
                   Bytes(good.begin(), good.end() - static_cast<std::ptrdiff_t>(n)),
                   {}});
  return out;
}

inline std::vector<Fixture> ByteFlips() {
  const Bytes good = Archive(RealText());
  std::mt19937 random(20260501);
  std::uniform_int_distribution<std::size_t> at(0, good.size() - 1);
  std::uniform_int_distribution<int> mask(1, 255);
  std::vector<Fixture> out;
  for (int i = 0; i < 500; ++i) {
    Bytes b = good;
    const std::size_t where = at(random);
    b[where] = static_cast<std::uint8_t>(b[where] ^ mask(random));
    out.push_back({"byte " + std::to_string(where) + " flipped", std::move(b), {}});
  }
  return out;
}

inline std::vector<Fixture> LyingHeaders() {
  const Bytes good = Archive(RealText());
  const std::size_t central = test::CentralEntry(good), end = good.size() - 22;
  struct Field {
    const char* name;
    std::size_t at;
    int width;
  };
  const Field fields[] = {
      {"local version", 4, 2},
      {"local flags", 6, 2},
      {"local method", 8, 2},
      {"local time", 10, 4},
      {"local CRC-32", 14, 4},
      {"local packed size", 18, 4},
      {"local size", 22, 4},
      {"local name length", 26, 2},
      {"local extra length", 28, 2},
      {"central version", central + 6, 2},
      {"central flags", central + 8, 2},
      {"central method", central + 10, 2},
      {"central CRC-32", central + 16, 4},
      {"central packed size", central + 20, 4},
      {"central size", central + 24, 4},
      {"central name length", central + 28, 2},
      {"central extra length", central + 30, 2},
      {"central comment length", central + 32, 2},
      {"central disk", central + 34, 2},
      {"central offset", central + 42, 4},
      {"end disk", end + 4, 2},
      {"end entries here", end + 8, 2},
      {"end entries", end + 10, 2},
      {"end directory size", end + 12, 4},
      {"end directory offset", end + 16, 4},
      {"end comment length", end + 20, 2},
  };
  const std::uint64_t values[] = {0, 1, 2, 8, 0x7F, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF, 12345};
  std::vector<Fixture> out;
  for (const Field& f : fields)
    for (std::uint64_t v : values) {
      Bytes b = good;
      test::PutField(b, f.at, v, f.width);
      out.push_back({std::string(f.name) + " = " + std::to_string(v), std::move(b), {}});
    }
  return out;
}

// The real record as a JSON tree, with `change` applied, archived.
inline Fixture Edited(const std::string& name, const std::function<void(OJson&)>& change) {
  OJson j = OJson::parse(RealText());
  change(j);
  return {name, Archive(j.dump(1, '\t')), {}};
}

inline std::vector<Fixture> WrongTypes() {
  const OJson replacements[] = {nullptr,
                                true,
                                1,
                                -1,
                                1.5,
                                "text",
                                OJson::array(),
                                OJson::object(),
                                OJson::array({1, "two"}),
                                OJson{{"a", 1}}};
  std::vector<Fixture> out;
  const OJson real = OJson::parse(RealText());
  for (const auto& [key, value] : real.items())
    for (const OJson& r : replacements)
      out.push_back(Edited(key + " = " + r.dump(), [&, k = key](OJson& j) { j[k] = r; }));
  // Inside the nested records.
  for (const OJson& r : replacements) {
    out.push_back(
        Edited("hole record = " + r.dump(), [&](OJson& j) { j["campaignHoleData"][0] = r; }));
    out.push_back(Edited("shrink position = " + r.dump(),
                         [&](OJson& j) { j["campaignHoleData"][0]["shrinkPositions"][0] = r; }));
    out.push_back(Edited("shrink x = " + r.dump(), [&](OJson& j) {
      j["campaignHoleData"][0]["shrinkPositions"][0]["x"] = r;
    }));
    out.push_back(
        Edited("achievement = " + r.dump(), [&](OJson& j) { j["achievementData"][0] = r; }));
    out.push_back(
        Edited("dictionary value = " + r.dump(), [&](OJson& j) { j["holesComplete"]["10"] = r; }));
    out.push_back(Edited("the whole record = " + r.dump(), [&](OJson& j) { j = r; }));
  }
  return out;
}

inline std::vector<Fixture> ExtremeNumbers() {
  // As text, so that numbers no double holds reach the reader too.
  const char* numbers[] = {"9223372036854775807",
                           "-9223372036854775808",
                           "18446744073709551615",
                           "18446744073709551616",
                           "2147483648",
                           "-2147483649",
                           "1e39",
                           "-1e39",
                           "1e308",
                           "1e400",
                           "-1e400",
                           "1e-400",
                           "4.9e-324",
                           "0.5",
                           "-0.0",
                           "3.5e38"};
  const std::string text = RealText();
  std::vector<Fixture> out;
  const OJson real = OJson::parse(text);
  for (const auto& [key, value] : real.items()) {
    if (!value.is_number()) continue;
    const std::string member = "\"" + key + "\": " + value.dump();
    const std::size_t at = text.find(member);
    if (at == std::string::npos) continue;
    for (const char* n : numbers) {
      std::string edited = text;
      edited.replace(at, member.size(), "\"" + key + "\": " + n);
      out.push_back({key + " = " + n, Archive(edited), {}});
    }
  }
  // Inside lists, dictionary keys and nested records, where a placeholder is swapped for the text.
  const std::pair<const char*, std::function<void(OJson&)>> places[] = {
      {"a date in the list", [](OJson& j) { j["lastDailiesCompleted"][0] = "NUMBER"; }},
      {"a dictionary key", [](OJson& j) { j["holesComplete"]["NUMBER"] = true; }},
      {"a shrink position",
       [](OJson& j) { j["campaignHoleData"][1]["shrinkPositions"][0]["y"] = "NUMBER"; }},
      {"a hole record's number", [](OJson& j) { j["dailyHoleData"]["hole"] = "NUMBER"; }},
  };
  for (const auto& [where, put] : places) {
    OJson j = real;
    put(j);
    const std::string marked = j.dump(1, '\t');
    for (const char* n : numbers) {
      std::string edited = marked;
      const std::size_t at = edited.find("\"NUMBER\"");
      const bool isKey = std::string(where) == "a dictionary key";
      edited.replace(at, 8, isKey ? "\"" + std::string(n) + "\"" : std::string(n));
      out.push_back({std::string(where) + " = " + n, Archive(edited), {}});
    }
  }
  return out;
}

inline std::vector<Fixture> MoveLists() {
  const char* moves[] = {
      "",
      "{",
      "null",
      "[]",
      "\"text\"",
      "{\"_shapeIndex\": \"zero\"}",
      "{\"_shapeIndex\": 99999999999}",
      "{\"_pivot\": {\"x\": 1e39}}",
      "{\"_pivot\": {\"x\": 3e38, \"y\": 0.5, \"z\": 0}}",
      "{\"_pivot\": {\"x\": 0.3, \"y\": 0.5, \"z\": 0}}",
      "{\"serialisedDirection\": -2147483648}",
      "{\"_rot\": [1, 2, 3]}",
      "{\"_pivot\": [[[[[[[[[[[[[[[[[[[[0]]]]]]]]]]]]]]]]]]]}",
  };
  std::vector<Fixture> out;
  for (const char* m : moves) {
    out.push_back(
        Edited(std::string("campaign move ") + m, [m](OJson& j) { j["campaignMoves"][3] = m; }));
    out.push_back(Edited(std::string("daily move ") + m,
                         [m](OJson& j) { j["dailyMoves"] = OJson::array({m}); }));
  }
  out.push_back(Edited("10,000 campaign moves", [](OJson& j) {
    for (int i = 0; i < 10'000; ++i) j["campaignMoves"].push_back(j["campaignMoves"][0]);
  }));
  out.push_back(Edited("a move of a million characters",
                       [](OJson& j) { j["campaignMoves"][0] = std::string(1'000'000, 'x'); }));
  out.push_back(Edited("moves that are numbers", [](OJson& j) {
    j["campaignMoves"] = OJson::array({1, 2, 3});
  }));
  return out;
}

// Archives of text far larger than the archive, with true and lying sizes.
inline std::vector<Fixture> Bombs() {
  std::vector<Fixture> out;
  auto lie = [](const Bytes& b, std::uint32_t size) { return test::ClaimSize(b, size); };
  const Bytes brackets63m = Archive(std::string(63u << 20, '['));
  out.push_back({"63 MB of [ (64 KB archived)", brackets63m, {}});
  out.push_back({"63 MB of [ claiming 1 MB", lie(brackets63m, 1u << 20), {}});
  out.push_back({"63 MB of [ claiming 16 MB", lie(brackets63m, 16u << 20), {}});
  out.push_back({"15 MB of [", Archive(std::string(15u << 20, '[')), {}});
  std::string values = "{\"campaignMoves\": [";
  while (values.size() < (15u << 20)) values += "0,";
  out.push_back({"15 MB of values", Archive(values + "0]}"), {}});
  std::string keys = "{\"version\": 19, \"holesComplete\": {";
  for (int k = 0; k < 100'000; ++k) keys += (k ? ",\"" : "\"") + std::to_string(k) + "\":true";
  out.push_back({"100,000 dictionary keys", Archive(keys + "}}"), {}});
  std::string manyKeys = "{\"version\": 19, \"bonusesAwarded\": {";
  for (int k = 0; k < 240'000; ++k)
    manyKeys += (k ? ",\"" : "\"") + std::to_string(k * 9) + "\":false";
  out.push_back({"240,000 dictionary keys", Archive(manyKeys + "}}"), {}});
  std::string objects = "{\"achievementData\": [";
  for (int k = 0; k < 120'000; ++k)
    objects += (k ? ",{" : "{") + std::string("\"id\":\"A\",\"complete\":true}");
  out.push_back({"120,000 achievements", Archive(objects + "]}"), {}});
  std::string deepUnknown =
      "{\"version\": 19, \"x\": " + std::string(15, '[') + std::string(15, ']') + "}";
  out.push_back({"an unknown key nested 16 deep", Archive(deepUnknown), {}});
  return out;
}

inline std::vector<Fixture> SpecialFiles() {
  std::vector<Fixture> out;
  out.push_back(
      {"a folder", {}, [](const auto& save) { std::filesystem::create_directory(save); }});
  out.push_back({"a pipe", {}, [](const auto& save) { ::mkfifo(save.c_str(), 0644); }});
  out.push_back({"a link to /dev/zero", {}, [](const auto& save) {
                   std::filesystem::create_symlink("/dev/zero", save);
                 }});
  out.push_back({"a link to /dev/urandom", {}, [](const auto& save) {
                   std::filesystem::create_symlink("/dev/urandom", save);
                 }});
  out.push_back({"a dangling link", {}, [](const auto& save) {
                   std::filesystem::create_symlink(save.string() + ".gone", save);
                 }});
  out.push_back({"a link to itself", {}, [](const auto& save) {
                   std::filesystem::create_symlink(save, save);
                 }});
  out.push_back({"a file one byte past the bound", {}, [](const auto& save) {
                   std::ofstream f(save, std::ios::binary);
                   f.seekp(static_cast<std::streamoff>(kMaxSaveFileBytes));
                   f.put('P');
                 }});
  out.push_back({"8 MB of zeros", Bytes(kMaxSaveFileBytes, 0), {}});
  out.push_back({"no file", {}, [](const auto&) {}});
  return out;
}

}  // namespace brevant::test
