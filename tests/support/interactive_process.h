// A program run in the background while a test writes lines to its standard input and reads the
// lines it answers with, for tests of interactive tools.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "support/run_process.h"

namespace brevant::testing {

class InteractiveProcess {
 public:
  explicit InteractiveProcess(const std::vector<std::string>& argv) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~InteractiveProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Finish();
    }
  }
  InteractiveProcess(const InteractiveProcess&) = delete;
  InteractiveProcess& operator=(const InteractiveProcess&) = delete;

  bool Send(const std::string& line) {
    const std::string sent = line + "\n";
    return ::write(in_, sent.data(), sent.size()) == static_cast<ssize_t>(sent.size());
  }
  // The next line of output, without its line feed; empty once the output ends. However slow a
  // loaded machine makes the answer, it is waited for: only a program still running past the
  // deadline RunProcess also keeps is taken to have hung (and the read gives up).
  std::string ReadLine() {
    std::string line;
    char c = 0;
    pollfd ready{out_, POLLIN, 0};
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline_ - std::chrono::steady_clock::now());
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) != 1) break;
      if (::read(out_, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }
  // Sends one line and returns the first line of the answer.
  std::string Ask(const std::string& line) { return Send(line) ? ReadLine() : std::string(); }
  // Kills it at once (nothing of its own runs after) and reaps it.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Finish();
  }
  // Closes its input (it quits at the end of input) and returns its exit status.
  int Finish() {
    if (in_ >= 0) ::close(std::exchange(in_, -1));
    int status = 0;
    ::waitpid(std::exchange(pid_, -1), &status, 0);
    if (out_ >= 0) ::close(std::exchange(out_, -1));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  const std::chrono::steady_clock::time_point deadline_ =
      std::chrono::steady_clock::now() + std::chrono::seconds(kProcessDeadlineSeconds);
};

}  // namespace brevant::testing
