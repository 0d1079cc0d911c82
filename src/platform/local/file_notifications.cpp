// The reminder schedule in the data folder: one JSON array of reminders, soonest first.
#include "platform/local/file_notifications.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {

// 9999-12-31 23:59:59 UTC: later times are no times a reminder could mean.
constexpr std::int64_t kLatestDueSeconds = 253402300799;

// Fractions of a second are dropped, so a reminder due at 100.7 comes back from the file as due at
// 100.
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
  // A stable sort leaves reminders due at the same moment in the order they already had.
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
}

// The reminder an entry of the file describes, or nothing (with `problem` saying why) when a
// field is missing, of the wrong type or out of range.
std::optional<ScheduledReminder> ReminderFromJson(const nlohmann::json& e, std::string& problem) {
  if (!e.is_object()) {
    problem = "not an object";
    return std::nullopt;
  }
  const auto code = e.find("code");
  if (code == e.end() || !code->is_number_integer() || code->get<std::int64_t>() < 0 ||
      code->get<std::int64_t>() > std::numeric_limits<int>::max()) {
    problem = "no request code from 0 to " + std::to_string(std::numeric_limits<int>::max());
    return std::nullopt;
  }
  const auto due = e.find("due");
  if (due == e.end() || !due->is_number_integer() || due->get<std::int64_t>() < 0 ||
      due->get<std::int64_t>() > kLatestDueSeconds) {
    problem = "no due time from 1970 to the end of 9999 (in seconds)";
    return std::nullopt;
  }
  ScheduledReminder r;
  r.requestCode = static_cast<int>(code->get<std::int64_t>());
  r.due = SystemTime(std::chrono::seconds(due->get<std::int64_t>()));
  for (auto [name, field] :
       {std::pair{"title", &r.title}, std::pair{"key", &r.key}, std::pair{"message", &r.message}}) {
    const auto it = e.find(name);
    if (it == e.end()) continue;
    if (!it->is_string()) {
      problem = std::string("its ") + name + " is not a text";
      return std::nullopt;
    }
    *field = it->get<std::string>();
  }
  if (const auto args = e.find("args"); args != e.end()) {
    if (!args->is_array()) {
      problem = "its arguments are not a list";
      return std::nullopt;
    }
    for (const auto& a : *args) {
      if (!a.is_string()) {
        problem = "an argument is not a text";
        return std::nullopt;
      }
      r.args.push_back(a.get<std::string>());
    }
  }
  return r;
}

}  // namespace

std::optional<std::vector<ScheduledReminder>> ReadReminderSchedule(
    const std::filesystem::path& file, std::string& error, std::vector<std::string>* dropped) {
  std::vector<ScheduledReminder> out;
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Reminders);
  if (read.missing()) return out;
  if (!read.ok()) {
    error = read.error;
    return std::nullopt;
  }
  const nlohmann::json j =
      nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
  if (!j.is_array()) {
    error = file.string() + " is not a list of reminders";
    return std::nullopt;
  }
  std::size_t index = 0;
  for (const nlohmann::json& e : j) {
    ++index;
    std::string problem;
    if (std::optional<ScheduledReminder> r = ReminderFromJson(e, problem))
      out.push_back(std::move(*r));
    else {
      const std::string line =
          file.string() + ": reminder " + std::to_string(index) + " is dropped: " + problem;
      Log::Warning("FileNotifications - " + line);
      if (dropped) dropped->push_back(line);
    }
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
  // An unknown code changes nothing, so the file is left alone.
  if (pending_.size() != before) Write();
}

std::vector<ScheduledReminder> FileNotifications::TakeDue(SystemTime now) {
  std::vector<ScheduledReminder> due;
  // A reminder due exactly now is taken. With reminders at 100, 200 and 300 and now at 200, the
  // first two go and the third stays.
  while (!pending_.empty() && pending_.front().due <= now) {
    due.push_back(std::move(pending_.front()));
    pending_.erase(pending_.begin());
  }
  // The taken reminders leave the file as well, or a restart would deliver them again.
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
