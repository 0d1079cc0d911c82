// Reads one JSON value into a field's type by the save format's rules, or throws JsonReadError.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brevant {

// nlohmann's ordered map looks through every member already read before it adds one, so an
// object of n keys takes n² steps to parse (100,000 dictionary keys: seconds). The readers only
// ever walk an object's members in file order, so this map appends each member without a search:
// a repeated key is walked twice, and the later value wins, as it would in a map.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct AppendingObject : nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
  using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;
  using Base::Base;
  T& operator[](const Key& key) { return this->emplace_back(key, T{}).second; }
};

using Json = nlohmann::basic_json<AppendingObject>;

// A value that does not fit the field it is read into (kept inside the readers; they return
// a failure to their callers instead).
struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How far a JSON text read from outside may go: a save record is shallow and small, so anything
// deeper or larger is refused while it is parsed, before it takes memory.
struct JsonLimits {
  int maxDepth;           // containers nested in one another, the outermost included
  std::size_t maxValues;  // values of any kind, containers included
};

// Parses `text`, throwing JsonReadError (or the parser's own error) for text that is not JSON or
// that goes past `limits`.
Json ParseLimitedJson(std::string_view text, JsonLimits limits);

// Numbers: integers stay exact; floating-point text (a "." or an exponent, "e" or "E") is rounded
// to the nearest whole number, halves to even, when read into an integer field.
std::int64_t ReadInt64(const Json& v, const char* field);
int ReadInt32(const Json& v, const char* field);
// A float; numbers beyond a float's range become its largest finite value of the same sign.
float ReadFloat(const Json& v, const char* field);
double ReadDouble(const Json& v, const char* field);
// A bool, or a number (non-zero is true).
bool ReadBool(const Json& v, const char* field);
// A string; null reads as the empty string.
std::string ReadString(const Json& v, const char* field);

}  // namespace brevant
