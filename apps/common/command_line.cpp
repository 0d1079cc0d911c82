// The command-line conventions both programs keep.
#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "generation/calendar_date.h"
#include "ui/text/language_code.h"

namespace brevant::command_line {

std::optional<long long> StrictWholeNumber(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

CLI::Validator WholeNumber(long long lo, long long hi) {
  const std::string range =
      "a whole number from " + std::to_string(lo) + " to " +
      (hi == std::numeric_limits<long long>::max() ? std::string("any") : std::to_string(hi));
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        const std::optional<long long> n = StrictWholeNumber(text);
        if (!n || *n < lo || *n > hi) return "needs " + range + ", not '" + text + "'";
        return {};
      },
      "");
}

CLI::Validator DateText() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        CalendarDate date;
        if (!ParseCalendarDate(text, date)) return "needs a date YYYY-MM-DD, not '" + text + "'";
        return {};
      },
      "");
}

CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& text) -> std::string { return text.empty() ? "needs a value, not ''" : ""; },
      "");
}

CLI::Validator LanguageCodeText() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::string code = text;
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
          return c == '-' ? '_' : static_cast<char>(std::toupper(c));
        });
        if (!LanguageFromName(code))
          return "needs a language code such as EN, FR, JA or ZH_TW, not '" + text + "'";
        text = code;
        return {};
      },
      "");
}

void Configure(CLI::App& app) {
  // A single-value option given twice is a mistake to point out, not a choice to guess.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.allow_windows_style_options(false);
}

namespace {

class UsageFormatter : public CLI::Formatter {
 public:
  explicit UsageFormatter(std::string line) : line_(std::move(line)) {}
  std::string make_usage(const CLI::App*, std::string) const override { return line_ + "\n"; }

 private:
  std::string line_;
};

}  // namespace

void SetUsage(CLI::App& app, std::string line) {
  app.formatter(std::make_shared<UsageFormatter>(std::move(line)));
}

std::string ErrorLine(const CLI::Error& error) {
  std::string line = error.what();
  line.erase(std::find(line.begin(), line.end(), '\n'), line.end());
  return line;
}

}  // namespace brevant::command_line
