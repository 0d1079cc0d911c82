// The command-line conventions both programs keep, on CLI11: --opt=value, no single-value option
// given twice, strict value checks that name the option, and a bad command line told in one line.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace brevant::command_line {

// Digits alone, with a minus sign for a negative number: no spaces, no plus sign, nothing after,
// and within a long long. Nothing for anything else.
std::optional<long long> StrictWholeNumber(const std::string& text);

// Checks for an option's value; CLI11 puts the option's name before the message.
// A whole number from lo to hi, written as StrictWholeNumber reads it.
CLI::Validator WholeNumber(long long lo, long long hi);
// A calendar date YYYY-MM-DD that exists.
CLI::Validator DateText();
// A value that is not empty (a path, a file name).
CLI::Validator NotEmpty();
// A language code in any case, with '_' or '-' ("ja", "zh-tw"), handed on as the code ("ZH_TW").
CLI::Validator LanguageCodeText();

// Sets up a program or subcommand the way both programs read their command lines.
void Configure(CLI::App& app);

// The help of `app` opens with this usage line ("usage: brevant [--hole N] ...") instead of
// CLI11's own.
void SetUsage(CLI::App& app, std::string line);

// The one line that tells what is wrong with a command line.
std::string ErrorLine(const CLI::Error& error);

}  // namespace brevant::command_line
