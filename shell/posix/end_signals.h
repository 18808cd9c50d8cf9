#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) end the
// program as a close does: the save, the recording and the logs are written.
// The handler only notes the signal, in a flag and a byte down a pipe; the
// program's loop does the closing. A second signal ends the program at once,
// the way it would end without a handler.
namespace shell::posix {

// Takes the three signals, leaving alone any the program was started with
// ignored (nohup). A reader that goes away from a pipe becomes a write error
// to report, not an end (SIGPIPE is ignored). Once per process.
void CatchEndSignals();

// Whether one of the signals has come.
bool EndSignalled();

// Readable once a signal has come, for an event loop to watch; -1 before
// CatchEndSignals.
int EndSignalFd();

}  // namespace shell::posix
