// Conversion of JSON values to the stored field types.
#include "persistence/json_value_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevant {
namespace {

[[noreturn]] void Fail(const char* field, const std::string& why) {
  throw JsonReadError(std::string("field '") + field + "': " + why);
}

}  // namespace

Json ParseLimitedJson(std::string_view text, JsonLimits limits) {
  std::size_t values = 0;
  const Json::parser_callback_t guard = [&](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // `depth` counts the containers around the event: the outermost opens at depth 0.
    if (opens && depth >= limits.maxDepth)
      throw JsonReadError("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    if ((opens || event == Json::parse_event_t::value) && ++values > limits.maxValues)
      throw JsonReadError("more than " + std::to_string(limits.maxValues) + " values");
    return true;
  };
  return Json::parse(text.begin(), text.end(), guard);
}

std::int64_t ReadInt64(const Json& v, const char* field) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail(field, "number too large");
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    const double d = std::nearbyint(v.get<double>());
    if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) Fail(field, "number out of range");
    return static_cast<std::int64_t>(d);
  }
  Fail(field, std::string("expected a number, got ") + v.type_name());
}

int ReadInt32(const Json& v, const char* field) {
  const std::int64_t n = ReadInt64(v, field);
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Fail(field, "number out of range");
  return static_cast<int>(n);
}

double ReadDouble(const Json& v, const char* field) {
  if (!v.is_number()) Fail(field, std::string("expected a number, got ") + v.type_name());
  return v.get<double>();
}

float ReadFloat(const Json& v, const char* field) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(ReadDouble(v, field), -kLargest, kLargest));
}

bool ReadBool(const Json& v, const char* field) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0.0;
  Fail(field, std::string("expected a bool, got ") + v.type_name());
}

std::string ReadString(const Json& v, const char* field) {
  if (v.is_null()) return {};
  if (!v.is_string()) Fail(field, std::string("expected a string, got ") + v.type_name());
  return v.get<std::string>();
}

}  // namespace brevant
