// The reminder schedule in the data folder: one JSON array of reminders, soonest first.
#include "platform/local/file_notifications.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

constexpr std::uint64_t kMaxScheduleBytes = 1 << 20;

std::int64_t UnixSeconds(SystemTime t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

nlohmann::json ToJson(const ScheduledReminder& r) {
  return {{"code", r.requestCode},
          {"due", UnixSeconds(r.due)},
          {"dueLocal", FormatLocalTime(r.due)},
          {"title", r.title},
          {"key", r.key},
          {"args", r.args},
          {"message", r.message}};
}

void SortBySoonest(std::vector<ScheduledReminder>& v) {
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
}

}  // namespace

std::optional<std::vector<ScheduledReminder>> ReadReminderSchedule(
    const std::filesystem::path& file, std::string& error) {
  std::vector<ScheduledReminder> out;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return out;
  auto bytes = ReadWholeFile(file, kMaxScheduleBytes);
  if (!bytes) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  const nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!j.is_array()) {
    error = file.string() + " is not a list of reminders";
    return std::nullopt;
  }
  for (const nlohmann::json& e : j) {
    if (!e.is_object() || !e.contains("code") || !e["code"].is_number_integer() ||
        !e.contains("due") || !e["due"].is_number_integer()) {
      error = file.string() + " holds a reminder without a code or a time";
      return std::nullopt;
    }
    ScheduledReminder r;
    r.requestCode = e["code"].get<int>();
    r.due = SystemTime(std::chrono::seconds(e["due"].get<std::int64_t>()));
    r.title = e.value("title", "");
    r.key = e.value("key", "");
    r.message = e.value("message", "");
    if (e.contains("args") && e["args"].is_array())
      for (const auto& a : e["args"])
        if (a.is_string()) r.args.push_back(a.get<std::string>());
    out.push_back(std::move(r));
  }
  SortBySoonest(out);
  return out;
}

FileNotifications::FileNotifications(std::filesystem::path file) : file_(std::move(file)) {
  std::string error;
  if (auto read = ReadReminderSchedule(file_, error)) pending_ = std::move(*read);
  else Log::Warning("FileNotifications - the reminder schedule is dropped: " + error);
}

void FileNotifications::Schedule(ScheduledReminder reminder) {
  Log::Info("Scheduling notification " + reminder.message +
            " at: " + FormatLocalTime(reminder.due));
  std::erase_if(pending_,
                [&](const ScheduledReminder& r) { return r.requestCode == reminder.requestCode; });
  pending_.push_back(std::move(reminder));
  SortBySoonest(pending_);
  Write();
}

void FileNotifications::Cancel(int requestCode) {
  const size_t before = pending_.size();
  std::erase_if(pending_, [&](const ScheduledReminder& r) { return r.requestCode == requestCode; });
  if (pending_.size() != before) Write();
}

std::vector<ScheduledReminder> FileNotifications::TakeDue(SystemTime now) {
  std::vector<ScheduledReminder> due;
  while (!pending_.empty() && pending_.front().due <= now) {
    due.push_back(std::move(pending_.front()));
    pending_.erase(pending_.begin());
  }
  if (!due.empty()) Write();
  return due;
}

void FileNotifications::Write() const {
  nlohmann::json j = nlohmann::json::array();
  for (const ScheduledReminder& r : pending_) j.push_back(ToJson(r));
  const std::string text = j.dump(2) + "\n";
  if (!WriteFileAtomically(file_, std::vector<std::uint8_t>(text.begin(), text.end())))
    Log::Error("FileNotifications - the reminder schedule could not be written to " +
               file_.string());
}

}  // namespace brevant
