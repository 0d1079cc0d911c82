// brevant-cli: headless tools for Brevant. Commands register themselves in the command table.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "command.h"
#include "platform/log.h"

namespace brevant::cli {

static std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

bool RegisterCommand(Command command) {
  Table().push_back(std::move(command));
  std::sort(Table().begin(), Table().end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  return true;
}

const std::vector<Command>& Commands() { return Table(); }

long long ParseInteger(const std::string& text, const std::string& what) {
  if (text.empty()) throw UsageError(what + " must be a whole number, got ''");
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == nullptr || *end != '\0')
    throw UsageError(what + " must be a whole number, got '" + text + "'");
  return v;
}

// A tool whose output was lost (a full disk, a closed pipe) has failed, whatever it computed.
static int CheckOutput(int status) {
  if (status != 0) return status;
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  std::fprintf(stderr, "brevant-cli: cannot write the output%s%s\n", errno != 0 ? ": " : "",
               errno != 0 ? std::strerror(errno) : "");
  return 1;
}

static void PrintUsage(std::FILE* out) {
  std::fprintf(
      out,
      "usage: brevant-cli COMMAND [ARGS]\n       brevant-cli --help | --version\n\ncommands:\n");
  for (const Command& c : Commands()) {
    std::string line = c.name + (c.usage.empty() ? "" : " " + c.usage);
    std::fprintf(out, "  %-44s %s\n", line.c_str(), c.summary.c_str());
  }
}

}  // namespace brevant::cli

int main(int argc, char** argv) {
  using namespace brevant::cli;
  brevant::Log::SetEchoLevel(brevant::LogLevel::Error);
  if (argc < 2) {
    std::fprintf(stderr, "brevant-cli: no command given\n");
    PrintUsage(stderr);
    return 2;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return CheckOutput(0);
  }
  if (name == "--version") {
    std::printf("brevant-cli %s\n", BREVANT_VERSION);
    return CheckOutput(0);
  }
  auto it = std::find_if(Commands().begin(), Commands().end(),
                         [&](const Command& c) { return c.name == name; });
  if (it == Commands().end()) {
    std::fprintf(stderr, "brevant-cli: unknown command '%s'\n", name.c_str());
    PrintUsage(stderr);
    return 2;
  }
  Args args(argv + 2, argv + argc);
  try {
    return CheckOutput(it->run(args));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "brevant-cli %s: %s\n", it->name.c_str(), e.what());
    std::fprintf(stderr, "usage: brevant-cli %s %s\n", it->name.c_str(), it->usage.c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brevant-cli %s: %s\n", it->name.c_str(), e.what());
    return 1;
  }
}
