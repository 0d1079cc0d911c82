// Maps a parsed JSON tree onto a SaveData made with the defaults, field by field.
#include "persistence/save_json_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "persistence/json_value_reader.h"
#include "persistence/save_data_ranges.h"
#include "persistence/save_json_writer.h"

namespace brevant {
namespace {

class RecordReader {
 public:
  // Fills `r` from the members of object `v`; members without a field of the same name
  // (including "@type") are ignored.
  template <class Record>
  void Object(const Json& v, Record& r, const char* field) {
    if (!v.is_object())
      throw JsonReadError(std::string("field '") + field + "': expected an object");
    for (const auto& entry : v.items()) {
      const std::string& key = entry.key();
      const Json& item = entry.value();
      VisitFields(r, [&](const char* name, auto&& target) {
        if (key == name) Value(item, target, name);
      });
    }
  }

  void Value(const Json& v, int& out, const char* f) { out = ReadInt32(v, f); }
  void Value(const Json& v, std::int64_t& out, const char* f) { out = ReadInt64(v, f); }
  void Value(const Json& v, bool& out, const char* f) { out = ReadBool(v, f); }
  void Value(const Json& v, float& out, const char* f) { out = ReadFloat(v, f); }
  // The wrapper is passed by value but holds a reference, so the assignment reaches the record's
  // own double.
  void Value(const Json& v, WideFloatField<double> out, const char* f) {
    out.value = static_cast<double>(ReadFloat(v, f));
  }
  void Value(const Json& v, std::string& out, const char* f) { out = ReadString(v, f); }
  void Value(const Json& v, IntBoolDictionary& out, const char* f) {
    out.Clear();
    if (v.is_null()) return;
    if (!v.is_object()) throw JsonReadError(std::string("field '") + f + "': expected an object");
    // Keys that spell the same int, such as "7" and "07", share one entry, and the one read later
    // sets its flag.
    for (const auto& [key, value] : v.items()) out[DictionaryKey(key, f)] = ReadBool(value, f);
  }
  template <class T>
  void Value(const Json& v, std::vector<T>& out, const char* f) {
    out.clear();
    if (v.is_null()) return;
    if (!v.is_array()) throw JsonReadError(std::string("field '") + f + "': expected an array");
    out.reserve(v.size());
    for (const Json& item : v) {
      // A fresh element each turn, so a member missing from one item gets its default and not the
      // value of the item before.
      T element{};
      Value(item, element, f);
      out.push_back(std::move(element));
    }
  }
  template <class T>
  void Value(const Json& v, std::optional<T>& out, const char* f) {
    out.reset();
    if (v.is_null()) return;
    // The overloads fill an existing object, so a default one has to be in place first.
    out.emplace();
    Value(v, *out, f);
  }
  void Value(const Json& v, LeanHoleData& out, const char* f) { Object(v, out, f); }
  void Value(const Json& v, SerializedVector2& out, const char* f) { Object(v, out, f); }
  void Value(const Json& v, AchievementData& out, const char* f) { Object(v, out, f); }

 private:
  static int DictionaryKey(const std::string& key, const char* f) {
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(key.c_str(), &end, 10);
    if (key.empty() || errno != 0 || *end != '\0' || n < std::numeric_limits<int>::min() ||
        n > std::numeric_limits<int>::max())
      throw JsonReadError(std::string("field '") + f + "': dictionary key '" + key +
                          "' is not an int");
    return static_cast<int>(n);
  }
};

}  // namespace

SaveReadResult ReadSaveJson(std::string_view text) {
  SaveReadResult result;
  try {
    const Json tree = ParseLimitedJson(text, {kSaveJsonMaxDepth, kSaveJsonMaxValues});
    SaveData data;
    RecordReader().Object(tree, data, "SaveData");
    data.OnDeserialized();
    ClampToSaneRanges(data);
    // The record is saved again as it stands: one whose text would be refused on the next start
    // is refused now, while the file it came from is still whole.
    const std::string again = WriteSaveJson(data);
    if (again.size() > kMaxRecordTextBytes ||
        static_cast<std::size_t>(std::count(again.begin(), again.end(), '\n')) >= kMaxRecordLines)
      throw JsonReadError("the record is too large to be saved again (" +
                          std::to_string(again.size()) + " bytes)");
    result.record = std::move(data);
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace brevant
