// The save record's JSON writer: each stored field in order, through the general text writer.
#include "persistence/save_json_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace brevant {
namespace {

class RecordWriter {
 public:
  explicit RecordWriter(JsonTextWriter& w) : w_(w) {}

  template <class Record>
  void Object(const Record& r) {
    w_.BeginObject(TypeName(r));
    VisitFields(r, [this](const char* key, const auto& field) {
      w_.Key(key);
      Value(field);
    });
    w_.EndObject();
  }

  void Value(int v) { w_.Int(v); }
  void Value(std::int64_t v) { w_.Int(v); }
  void Value(bool v) { w_.Bool(v); }
  void Value(float v) { w_.Float(v); }
  void Value(WideFloatField<const double> v) {
    // Narrowed within a float's range (a cast from beyond it is undefined).
    constexpr double kLargest = std::numeric_limits<float>::max();
    w_.Float(
        static_cast<float>(std::isnan(v.value) ? 0.0 : std::clamp(v.value, -kLargest, kLargest)));
  }
  void Value(const std::string& v) { w_.String(v); }
  void Value(const IntBoolDictionary& dict) {
    w_.BeginObject();
    for (const auto& [key, flag] : dict) {
      w_.Key(std::to_string(key));
      w_.Bool(flag);
    }
    w_.EndObject();
  }
  template <class T>
  void Value(const std::vector<T>& list) {
    w_.BeginArray();
    for (const T& item : list) Value(item);
    w_.EndArray();
  }
  template <class T>
  void Value(const std::optional<T>& maybe) {
    if (maybe) Value(*maybe);
    else w_.Null();
  }
  void Value(const LeanHoleData& r) { Object(r); }
  void Value(const SerializedVector2& r) { Object(r); }
  void Value(const AchievementData& r) { Object(r); }

 private:
  JsonTextWriter& w_;
};

}  // namespace

std::string WriteSaveJson(const SaveData& data, bool pretty, bool typeHints) {
  JsonTextWriter w(pretty, typeHints);
  RecordWriter(w).Object(data);
  return w.Take();
}

std::string WriteSaveJson(const SaveData& data, std::size_t expectedBytes) {
  JsonTextWriter w(true, true);
  w.Reserve(expectedBytes);
  RecordWriter(w).Object(data);
  return w.Take();
}

}  // namespace brevant
