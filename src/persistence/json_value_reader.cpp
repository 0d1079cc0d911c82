// Conversion of JSON values to the stored field types.
#include "persistence/json_value_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace brevant {
namespace {

[[noreturn]] void Fail(const char* field, const std::string& why) {
  throw JsonReadError(std::string("field '") + field + "': " + why);
}

// Builds the tree as nlohmann's own builder does, counting depth and values as it goes. (Its
// builder with a callback looks through a container's members after each object it holds, which
// makes a long list of objects quadratic.)
class LimitedTreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  LimitedTreeBuilder(Json& root, JsonLimits limits) : root_(root), limits_(limits) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool v) override { return Add(v); }
  bool number_integer(number_integer_t v) override { return Add(v); }
  bool number_unsigned(number_unsigned_t v) override { return Add(v); }
  bool number_float(number_float_t v, const string_t&) override { return Add(v); }
  bool string(string_t& v) override { return Add(std::move(v)); }
  bool binary(binary_t& v) override { return Add(Json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& k) override {
    // The object's own operator[], which appends (Json's would search the members first).
    member_ = &(*open_.back()->get_ptr<Json::object_t*>())[k];
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    throw JsonReadError(e.what());
  }

 private:
  // Puts a value where the text has it: the root, the end of the open list, or the member whose
  // key was just read.
  Json* Place(Json&& value) {
    if (++values_ > limits_.maxValues)
      throw JsonReadError("more than " + std::to_string(limits_.maxValues) + " values");
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    if (open_.back()->is_array()) {
      open_.back()->push_back(std::move(value));
      return &open_.back()->back();
    }
    *member_ = std::move(value);
    return member_;
  }
  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    if (static_cast<int>(open_.size()) >= limits_.maxDepth)
      throw JsonReadError("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  JsonLimits limits_;
  std::vector<Json*> open_;  // the containers being filled, outermost first
  Json* member_ = nullptr;
  std::size_t values_ = 0;
};

}  // namespace

Json ParseLimitedJson(std::string_view text, JsonLimits limits) {
  Json root;
  LimitedTreeBuilder builder(root, limits);
  Json::sax_parse(text.begin(), text.end(), &builder);
  return root;
}

std::int64_t ReadInt64(const Json& v, const char* field) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      Fail(field, "number too large");
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    const double d = std::nearbyint(v.get<double>());
    if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18))
      Fail(field, "number out of range");
    return static_cast<std::int64_t>(d);
  }
  Fail(field, std::string("expected a number, got ") + v.type_name());
}

int ReadInt32(const Json& v, const char* field) {
  const std::int64_t n = ReadInt64(v, field);
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    Fail(field, "number out of range");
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
