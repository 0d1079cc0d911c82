// Writing analytics events as JSON lines.
#include "platform/local/local_analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace brevant {

AnalyticsResult LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsData& data) {
  if (name.empty()) return AnalyticsResult::InvalidEvent;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : data)
    std::visit([&, k = &key](const auto& v) { values[*k] = v; }, value);
  nlohmann::ordered_json line = {{"event", name}, {"data", values}};
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return out ? AnalyticsResult::OK : AnalyticsResult::Failed;
}

}  // namespace brevant
