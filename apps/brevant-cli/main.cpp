// brevant-cli: headless tools for Brevant. Commands register themselves in the command table.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>

#include "command.h"
#include "platform/log.h"

namespace brevant::cli {

// The command files fill this table through RegisterCommand while their namespace-scope constants
// are initialised, and main then looks up argv[1] in it and runs the match. Because the table is a
// local static, created on first use, it exists whichever file registers first. main turns the
// outcome into the exit status: the command's own result, 2 for a usage error, or 1 for another
// exception or lost output.
static std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

// Sorting after each insertion keeps the help list in name order whatever the order of
// registration. The result is there so that a call can initialise a constant.
bool RegisterCommand(Command command) {
  Table().push_back(std::move(command));
  std::sort(Table().begin(), Table().end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  return true;
}

const std::vector<Command>& Commands() { return Table(); }

long long ParseInteger(const std::string& text, const std::string& what) {
  const std::optional<long long> n = command_line::StrictWholeNumber(text);
  if (!n) throw UsageError(what + " must be a whole number, got '" + text + "'");
  return *n;
}

// A tool whose output was lost (a full disk, a closed pipe) has failed, whatever it computed.
static int CheckOutput(int status) {
  // A command that has already failed keeps its own status.
  if (status != 0) return status;
  errno = 0;
  // ferror also catches a write that failed before this flush; errno may then be 0, and the
  // message goes out without a reason.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  std::fprintf(stderr, "brevant-cli: cannot write the output%s%s\n", errno != 0 ? ": " : "",
               errno != 0 ? std::strerror(errno) : "");
  return 1;
}

static std::string Overview() {
  std::string text =
      "usage: brevant-cli COMMAND [ARGS]\n       brevant-cli COMMAND --help\n       brevant-cli "
      "--help | --version\n\ncommands:\n";
  for (const Command& c : Commands()) {
    const std::string line = c.name + (c.usage.empty() ? "" : " " + c.usage);
    // A long usage takes a line of its own, with its summary under it.
    text += "  " + line +
            (line.size() <= 44 ? std::string(45 - line.size(), ' ') : "\n" + std::string(47, ' ')) +
            c.summary + "\n";
  }
  return text;
}

// The command the parser had reached, or none.
static const Command* ChosenCommand(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands()) {
    for (const Command& c : Commands())
      if (c.name == sub->get_name()) return &c;
  }
  return nullptr;
}

static int Refuse(const Command* command, const std::string& message) {
  if (command) {
    std::fprintf(stderr, "brevant-cli %s: %s\nusage: brevant-cli %s %s\n", command->name.c_str(),
                 message.c_str(), command->name.c_str(), command->usage.c_str());
  } else {
    std::fprintf(stderr, "brevant-cli: %s\n%s", message.c_str(), Overview().c_str());
  }
  return 2;
}

}  // namespace brevant::cli

int main(int argc, char** argv) {
  using namespace brevant::cli;
  brevant::Log::SetEchoLevel(brevant::LogLevel::Error);
  if (argc < 2) return Refuse(nullptr, "no command given");

  CLI::App app("Headless tools for Brevant.", "brevant-cli");
  brevant::command_line::Configure(app);
  app.set_version_flag("--version", std::string("brevant-cli ") + BREVANT_VERSION,
                       "print the version and exit");
  app.require_subcommand(0, 1);
  std::map<std::string, CommandRun> runs;
  for (const Command& c : Commands()) {
    CLI::App* sub = app.add_subcommand(c.name, c.summary);
    brevant::command_line::Configure(*sub);
    brevant::command_line::SetUsage(
        *sub, "usage: brevant-cli " + c.name + (c.usage.empty() ? "" : " " + c.usage));
    runs[c.name] = c.define(*sub);
  }
  // "help" is the old spelling of --help.
  if (std::string(argv[1]) == "help" && argc == 2) {
    std::fputs(Overview().c_str(), stdout);
    return CheckOutput(0);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    const Command* chosen = ChosenCommand(app);
    std::fputs(chosen ? app.get_subcommand(chosen->name)->help().c_str() : Overview().c_str(),
               stdout);
    return CheckOutput(0);
  } catch (const CLI::CallForVersion&) {
    std::printf("brevant-cli %s\n", BREVANT_VERSION);
    return CheckOutput(0);
  } catch (const CLI::ParseError& e) {
    return Refuse(ChosenCommand(app), brevant::command_line::ErrorLine(e));
  }
  const Command* chosen = ChosenCommand(app);
  if (!chosen) return Refuse(nullptr, "no command given");
  try {
    return CheckOutput(runs[chosen->name]());
  } catch (const UsageError& e) {
    return Refuse(chosen, e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brevant-cli %s: %s\n", chosen->name.c_str(), e.what());
    return 1;
  }
}
