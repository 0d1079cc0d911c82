// The stored text of a move: {"_shapeIndex":..,"serialisedDirection":..,..,"_rot":{"x":..}}.
#include "puzzle/move_history.h"

#include "persistence/json_text_writer.h"
#include "persistence/json_value_reader.h"
#include "platform/log.h"

namespace brevant {
namespace {

void WriteVector(JsonTextWriter& w, Vector3 v) {
  w.BeginObject();
  w.Key("x");
  w.Float(v.x);
  w.Key("y");
  w.Float(v.y);
  w.Key("z");
  w.Float(v.z);
  w.EndObject();
}

// Null gives a default vector, a missing component keeps its default and unknown keys are skipped.
// Any other non-object throws, which rejects the whole move in Deserialise.
Vector3 ReadVector(const Json& v, const char* field) {
  Vector3 out;
  if (v.is_null()) return out;
  if (!v.is_object()) throw JsonReadError(std::string("field '") + field + "': expected an object");
  for (const auto& [key, value] : v.items()) {
    if (key == "x") out.x = ReadFloat(value, "x");
    else if (key == "y") out.y = ReadFloat(value, "y");
    else if (key == "z") out.z = ReadFloat(value, "z");
  }
  return out;
}

}  // namespace

// The shape pointer is left out because it means nothing in another session; _shapeIndex stands in
// for it. The key names must match those compared in Deserialise, which skips names it does not
// know, so a renamed key would silently load as its default.
std::string MoveHistory::Serialise() const {
  JsonTextWriter w(false, false);
  w.BeginObject();
  w.Key("_shapeIndex");
  w.Int(_shapeIndex);
  w.Key("serialisedDirection");
  w.Int(serialisedDirection);
  w.Key("serialisedDetachedFace");
  w.Int(serialisedDetachedFace);
  w.Key("_pivot");
  WriteVector(w, _pivot);
  w.Key("_rot");
  WriteVector(w, _rot);
  w.EndObject();
  return w.Take();
}

std::optional<MoveHistory> MoveHistory::Deserialise(std::string_view text) {
  try {
    // A move is an object of two small vectors: anything deeper or longer is not a move.
    const Json tree = ParseLimitedJson(text, {4, 64});
    if (!tree.is_object()) throw JsonReadError("a move must be an object");
    MoveHistory m;
    for (const auto& [key, value] : tree.items()) {
      if (key == "_shapeIndex") m._shapeIndex = ReadInt32(value, "_shapeIndex");
      else if (key == "serialisedDirection")
        m.serialisedDirection = ReadInt32(value, "serialisedDirection");
      else if (key == "serialisedDetachedFace")
        m.serialisedDetachedFace = ReadInt32(value, "serialisedDetachedFace");
      else if (key == "_pivot") m._pivot = ReadVector(value, "_pivot");
      else if (key == "_rot") m._rot = ReadVector(value, "_rot");
    }
    return m;
  } catch (const std::exception& e) {
    Log::Error(std::string("MoveHistory::Deserialise - not a move: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace brevant
