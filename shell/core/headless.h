#pragma once
// Running a game without a window: the scripted runner behind --headless,
// and the end-of-run outputs (--record, --screenshot, --dump) that the
// windowed program shares.
#include <functional>
#include <string>

#include "floor_check.h"
#include "game.h"
#include "program.h"
#include "replay.h"
#include "run_options.h"
#include "system.h"

namespace shell {

// Loads the replay named by the options, once. False with error set when it
// cannot be read or is bad.
bool LoadOptionReplay(const RunOptions& options, System& system, Replay& replay, std::string& error);

// The seed from the options, or the clock's seconds.
std::uint32_t SeedFor(const RunOptions& options);

// Writes the record, screenshot and dump the options ask for, each file
// through system.WriteFile. False with error set when a file cannot be
// written (the others are still written).
bool FinishRun(const RunOptions& options, const GameProfile& profile, const GameProgram& program, const Shell& shell,
               const Game& game, System& system, std::string& error);

// The whole headless run; returns the process exit status. It ends early,
// as a close does, when system.EndRequested() turns true between two ticks.
int RunHeadless(const GameProfile& profile, const GameFactory& factory, const RunOptions& options, System& system);

// Command-line entry shared by every program: handles --help, --version and
// option errors, runs headless runs and --check itself (with checker, null
// for a game without level files), and hands windowed runs to runWindowed
// with the replay already read. Returns the exit status.
using WindowedRunner =
    std::function<int(int argc, char** argv, const RunOptions& options, const Replay& replay, System& system)>;
int ProgramMain(int argc, char** argv, const GameProfile& profile, const GameFactory& factory,
                const WindowedRunner& runWindowed, System& system, const FloorChecker* checker = nullptr);

}  // namespace shell
