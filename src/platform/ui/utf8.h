// UTF-8 to code points and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brevant {

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace brevant
