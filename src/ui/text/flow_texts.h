// The player-facing texts the level flow shows, by key, in English, and the {0}, {1} … filling
// of a text's placeholders. The string tables of every language replace the English ones later.
#pragma once

#include <string>
#include <vector>

namespace brevant {

// The English text of `key`; the key itself for a key it does not know.
std::string FlowText(const std::string& key);
// `pattern` with each {i} replaced by args[i]; placeholders without an argument stay as written.
std::string FormatIndexed(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace brevant
