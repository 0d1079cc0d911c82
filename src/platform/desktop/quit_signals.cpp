// A flag set from the signal handler and read by the event pump.
#include "platform/desktop/quit_signals.h"

#include <csignal>

namespace brevant {
namespace {

volatile std::sig_atomic_t g_quitSignalled = 0;

extern "C" void OnQuitSignal(int) { g_quitSignalled = 1; }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return g_quitSignalled != 0; }

}  // namespace brevant
