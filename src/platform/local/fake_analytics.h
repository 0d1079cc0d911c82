// A recording stand-in for the analytics service, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/analytics.h"

namespace brevant {

class FakeAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    AnalyticsData data;
    // The value of `key`, or nothing.
    const AnalyticsValue* Find(const std::string& key) const {
      for (const auto& [k, v] : data)
        if (k == key) return &v;
      return nullptr;
    }
  };
  std::vector<Event> events;
  AnalyticsResult answer = AnalyticsResult::OK;

  AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data) override {
    events.push_back({name, data});
    return answer;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Event& e : events) n += e.name == name;
    return n;
  }
};

}  // namespace brevant
