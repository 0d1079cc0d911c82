// Runs a program with arguments (no shell) and captures its exit status and output, for tests.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  close(outFd);
  close(errFd);
  close(inFd);
  r.out = ReadWhole(outTmpl);
  r.err = ReadWhole(errTmpl);
  unlink(outTmpl);
  unlink(errTmpl);
  unlink(inTmpl);
  return r;
}

// As RunProcess, with standard output going to the file `stdoutPath` (say, /dev/full).
inline ProcessResult RunProcessToFile(const std::vector<std::string>& argv, const std::string& input,
                                      const std::string& stdoutPath) {
  std::vector<std::string> shell = {"/bin/sh", "-c", "exec \"$0\" \"$@\" > \"$STDOUT_PATH\""};
  shell.insert(shell.end(), argv.begin(), argv.end());
  return RunProcess(shell, input, {"STDOUT_PATH=" + stdoutPath});
}

// The tool runs with a data folder of its own (the default one, under XDG_DATA_HOME), so what it
// keeps there (the log of `play`) never lands in the machine's real one.
inline ProcessResult RunCli(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), BREVANT_CLI_PATH);
  char home[] = "/tmp/brevant-test-xdgXXXXXX";
  if (!mkdtemp(home)) return {};
  ProcessResult r = RunProcess(args, input, {std::string("XDG_DATA_HOME=") + home});
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return r;
}

}  // namespace brevant::testing
