#include "shell/posix/end_signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace shell::posix {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t endSignals = 0;
int endPipe[2] = {-1, -1};

void OnEndSignal(int signal) {
  if (endSignals != 0) {
    // Asked twice: whatever the closing is doing, end now.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  const int savedErrno = errno;
  endSignals = 1;
  const char byte = char(signal);
  // The pipe is non-blocking: a full pipe already says enough.
  static_cast<void>(::write(endPipe[1], &byte, 1));
  errno = savedErrno;
}

}  // namespace

void CatchEndSignals() {
  if (endPipe[0] >= 0) return;
  if (::pipe2(endPipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  action.sa_flags = SA_RESTART;
  // One handler at a time: a second signal finds the first one noted.
  sigemptyset(&action.sa_mask);
  for (int signal : kEndSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kEndSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
  std::signal(SIGPIPE, SIG_IGN);
}

bool EndSignalled() { return endSignals != 0; }

int EndSignalFd() { return endPipe[0]; }

}  // namespace shell::posix
