// The analytics service: named events, each with a table of values.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brevant {

using AnalyticsValue = std::variant<bool, int, double, std::string>;
// Keys in the order they were added; a later key of the same name replaces the earlier value.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

// Sets `key` in `data`, replacing an earlier value of that key.
void SetAnalyticsValue(AnalyticsData& data, const std::string& key, AnalyticsValue value);

enum class AnalyticsResult { OK, NotInitialized, InvalidEvent, Failed };
const char* AnalyticsResultName(AnalyticsResult r);

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data) = 0;
};

}  // namespace brevant
