// Runs a program with arguments (no shell) and captures its exit status and output, for tests.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace brevant::testing {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of `output` that the game and its tools write themselves: their own messages
// ("brevant: ...", "brevant-cli: ...") and the log's echo ("[info] ", "[warning] ", "[error] ").
// Libraries linked in may add lines of their own (an audio server's client complaining about
// its configuration, a driver's notice), which depend on what the machine has installed.
inline std::vector<std::string> OwnLines(const std::string& output) {
  std::vector<std::string> own;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    for (const char* mark : {"brevant: ", "brevant-cli: ", "[info] ", "[warning] ", "[error] "})
      if (line.rfind(mark, 0) == 0) {
        own.push_back(line);
        break;
      }
  return own;
}

// A program still running this long has hung (the longest window test's run takes a minute
// under the sanitizers): it is stopped, and where its threads stood is reported, well before
// the test runner's own limit would end the test without a word.
constexpr int kProcessDeadlineSeconds = 360;
constexpr int kHungStatus = 124;

// Waits for `pid` to end, up to the deadline. False if it was still running.
inline bool WaitWithDeadline(pid_t pid, int& status) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(kProcessDeadlineSeconds);
  auto pause = std::chrono::milliseconds(1);
  while (true) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || done < 0) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

// The threads' stacks of every process in the group `group`, as gdb prints them.
inline std::string StacksOfGroup(pid_t group) {
  std::string report;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(name);
    if (getpgid(pid) != group) continue;
    std::string comm = ReadWhole("/proc/" + name + "/comm");
    report += "--- process " + name + " " + comm;
    char outTmpl[] = "/tmp/brevant-test-gdbXXXXXX";
    int fd = mkstemp(outTmpl);
    if (fd < 0) continue;
    pid_t gdb = fork();
    if (gdb == 0) {
      dup2(fd, 1);
      dup2(fd, 2);
      execlp("gdb", "gdb", "-p", name.c_str(), "-batch", "-nx", "-ex", "thread apply all bt 30",
             nullptr);
      _exit(127);
    }
    int gdbStatus = 0;
    if (gdb > 0) waitpid(gdb, &gdbStatus, 0);
    close(fd);
    report += ReadWhole(outTmpl);
    unlink(outTmpl);
  }
  return report;
}

// `input` is written to the program's standard input; output goes through temporary files so a
// chatty program cannot fill a pipe and stall.
inline ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = "",
                                const std::vector<std::string>& env = {}) {
  ProcessResult r;
  char outTmpl[] = "/tmp/brevant-test-outXXXXXX";
  char errTmpl[] = "/tmp/brevant-test-errXXXXXX";
  char inTmpl[] = "/tmp/brevant-test-inXXXXXX";
  int outFd = mkstemp(outTmpl), errFd = mkstemp(errTmpl), inFd = mkstemp(inTmpl);
  if (outFd < 0 || errFd < 0 || inFd < 0) return r;
  if (!input.empty() && write(inFd, input.data(), input.size()) < 0) return r;
  lseek(inFd, 0, SEEK_SET);
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);  // its own group, so a program that hangs is stopped with all it started
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  const bool hung = !WaitWithDeadline(pid, status);
  std::string stacks;
  if (hung) {
    stacks = StacksOfGroup(pid);
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  r.status = hung ? kHungStatus : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  close(outFd);
  close(errFd);
  close(inFd);
  r.out = ReadWhole(outTmpl);
  r.err = ReadWhole(errTmpl);
  if (hung)
    r.err += "\n[run_process] still running after " + std::to_string(kProcessDeadlineSeconds) +
             " s: stopped; its threads were at\n" + stacks;
  unlink(outTmpl);
  unlink(errTmpl);
  unlink(inTmpl);
  return r;
}

// As RunProcess, with standard output going to the file `stdoutPath` (say, /dev/full).
inline ProcessResult RunProcessToFile(const std::vector<std::string>& argv,
                                      const std::string& input, const std::string& stdoutPath) {
  std::vector<std::string> shell = {"/bin/sh", "-c", "exec \"$0\" \"$@\" > \"$STDOUT_PATH\""};
  shell.insert(shell.end(), argv.begin(), argv.end());
  return RunProcess(shell, input, {"STDOUT_PATH=" + stdoutPath});
}

// The tool runs with a data folder of its own (the default one, under XDG_DATA_HOME), so what it
// keeps there (the log of `play`) never lands in the machine's real one.
inline ProcessResult RunCli(const std::vector<std::string>& args, const std::string& input = "") {
  std::vector<std::string> argv{BREVANT_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  char home[] = "/tmp/brevant-test-xdgXXXXXX";
  if (!mkdtemp(home)) return {};
  ProcessResult r = RunProcess(argv, input, {std::string("XDG_DATA_HOME=") + home});
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return r;
}

}  // namespace brevant::testing
