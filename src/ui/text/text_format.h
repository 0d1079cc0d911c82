// Filling placeholders {0}, {1}, ... of a localised text with values.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brevant {

// Every {n} becomes args[n]; "{{" and "}}" are literal braces; a format after a colon ({0:N0})
// is ignored. Total: a placeholder without its argument, or a brace that opens nothing, stays
// as written, and the rest is still filled in.
std::string FormatText(std::string_view format, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  auto text = [](const auto& a) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(a)>>) return std::to_string(a);
    else return std::string(a);
  };
  return FormatText(format, {text(args)...});
}

// Tables of the old kind wrote placeholders as digit triples ("Hole 000 of 111"). A triple
// 000, 111 or 222 standing alone becomes {0}, {1} or {2}; one inside a longer number (10000)
// is part of the number and stays.
std::string ConvertDigitPlaceholders(std::string_view text);

}  // namespace brevant
