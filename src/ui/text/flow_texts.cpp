// The level flow's English texts.
#include "ui/text/flow_texts.h"

#include <map>

namespace brevant {

std::string FlowText(const std::string& key) {
  static const std::map<std::string, std::string> kTexts = {
      {"SS_HEADING_CAMPAIGN", "Brevant - hole {0}"},
      {"SS_HEADING_DAILY", "Brevant - daily hole {0}"},
      {"HINTBONUS", "+{0} hint bonus for {1} spare piece"},
      {"TAP_TO_BEGIN", "Tap to begin"},
      {"HEADPHONES", "Best played with headphones"},
      {"TUTORIAL_START", "Drag the cube here"},
      {"TUTORIAL_NEXT", "Swipe to roll it"},
      {"TUTORIAL_END", "Roll a tile onto the end"},
      {"TUTORIAL_HOLE2_START", "Start here"},
      {"TUTORIAL_HOLE2_END", "Next shape goes here"},
      {"TUTORIAL_RELAX", "No rush - take your time"},
      {"TUTORIAL_EASY", "Easy! On to the next one"},
      {"OK", "OK"},
  };
  auto it = kTexts.find(key);
  return it == kTexts.end() ? key : it->second;
}

std::string FormatIndexed(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string::npos && close > i + 1) {
        const std::string digits = pattern.substr(i + 1, close - i - 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4) {
          const size_t index = std::stoul(digits);
          if (index < args.size()) {
            out += args[index];
            i = close;
            continue;
          }
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace brevant
