// The command table of brevant-cli: each command file registers itself here.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_line.h"

namespace brevant::cli {

// What a parsed command runs: returns the exit status.
using CommandRun = std::function<int()>;

struct Command {
  std::string name;
  std::string usage;    // arguments after the name, e.g. "SEED MIN MAX COUNT"
  std::string summary;  // one line for --help
  // Declares the command's options and arguments on its subcommand, bound to values the returned
  // run reads once the command line is parsed.
  std::function<CommandRun(CLI::App& command)> define;
};

// Thrown by a command for arguments that parse but do not go together: main prints it with the
// usage, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool RegisterCommand(Command command);
const std::vector<Command>& Commands();

// A whole number as the command line writes one (digits alone); throws UsageError naming `what`.
long long ParseInteger(const std::string& text, const std::string& what);

}  // namespace brevant::cli
