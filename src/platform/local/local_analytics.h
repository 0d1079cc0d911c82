// Analytics on this machine: one JSON line per event appended to a file in the data folder.
#pragma once

#include <filesystem>

#include "platform/analytics.h"

namespace brevant {

class LocalAnalytics final : public AnalyticsService {
 public:
  // Lines go to `file`, e.g. DATA/analytics.jsonl: {"event":NAME,"data":{KEY:VALUE,...}}.
  explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  AnalyticsResult CustomEvent(const std::string& name, const AnalyticsData& data) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool warned_ = false;  // a refused file is logged once, not at every event
};

}  // namespace brevant
