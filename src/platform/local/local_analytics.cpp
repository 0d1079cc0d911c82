// Writing analytics events as JSON lines.
#include "platform/local/local_analytics.h"

#include <unistd.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {

AnalyticsResult LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsData& data) {
  if (name.empty()) return AnalyticsResult::InvalidEvent;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : data)
    std::visit([&, k = &key](const auto& v) { values[*k] = v; }, value);
  nlohmann::ordered_json line = {{"event", name}, {"data", values}};
  // A pipe, device or link in the file's place is refused, never waited on or written through.
  std::string problem;
  const int fd = OpenPlainFileForWriting(file_, true, &problem);
  if (fd < 0) {
    if (!warned_) Log::Warning("Analytics - " + file_.string() + " is not written: " + problem);
    warned_ = true;
    return AnalyticsResult::Failed;
  }
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool closed = ::close(fd) == 0;
  return written && closed ? AnalyticsResult::OK : AnalyticsResult::Failed;
}

}  // namespace brevant
