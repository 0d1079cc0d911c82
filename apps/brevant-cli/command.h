// The command table of brevant-cli: each command file registers itself here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace brevant::cli {

using Args = std::vector<std::string>;

struct Command {
  std::string name;
  std::string usage;             // arguments after the name, e.g. "SEED MIN MAX COUNT"
  std::string summary;           // one line for --help
  int (*run)(const Args& args);  // args exclude the command name; returns the exit status
};

// Thrown by a command for a malformed argument: main prints it with the usage, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool RegisterCommand(Command command);
const std::vector<Command>& Commands();

// Argument helpers that throw UsageError with a message naming the argument.
long long ParseInteger(const std::string& text, const std::string& what);

}  // namespace brevant::cli
