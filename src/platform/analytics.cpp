// Analytics tables and result names.
#include "platform/analytics.h"

#include <algorithm>

namespace brevant {

void SetAnalyticsValue(AnalyticsData& data, const std::string& key, AnalyticsValue value) {
  auto it =
      std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.first == key; });
  if (it != data.end()) it->second = std::move(value);
  else data.emplace_back(key, std::move(value));
}

const char* AnalyticsResultName(AnalyticsResult r) {
  switch (r) {
    case AnalyticsResult::OK:
      return "OK";
    case AnalyticsResult::NotInitialized:
      return "NotInitialized";
    case AnalyticsResult::InvalidEvent:
      return "InvalidEvent";
    case AnalyticsResult::Failed:
      return "Failed";
  }
  return "?";
}

}  // namespace brevant
