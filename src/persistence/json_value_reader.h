// Reads one JSON value into a field's type by the save format's rules, or throws JsonReadError.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace brevant {

using Json = nlohmann::ordered_json;

// A value that does not fit the field it is read into (kept inside the readers; they return
// a failure to their callers instead).
struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Numbers: integers stay exact; floating-point text (a "." or an exponent, "e" or "E") is rounded
// to the nearest whole number, halves to even, when read into an integer field.
std::int64_t ReadInt64(const Json& v, const char* field);
int ReadInt32(const Json& v, const char* field);
float ReadFloat(const Json& v, const char* field);
double ReadDouble(const Json& v, const char* field);
// A bool, or a number (non-zero is true).
bool ReadBool(const Json& v, const char* field);
// A string; null reads as the empty string.
std::string ReadString(const Json& v, const char* field);

}  // namespace brevant
