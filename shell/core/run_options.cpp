#include "run_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace shell {
namespace {

bool ParseNumber(const char* text, long long min, long long max, long long& value) {
  if (*text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  if (*end != '\0' || errno != 0 || v < min || v > max) return false;
  value = v;
  return true;
}

}  // namespace

bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    auto needValue = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = option + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    auto number = [&](long long min, long long max, long long& value) {
      const char* text = needValue("a number");
      if (!text) return false;
      if (!ParseNumber(text, min, max, value)) {
        error = option + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                ", not '" + text + "'";
        return false;
      }
      return true;
    };
    auto path = [&](std::string& target) {
      const char* text = needValue("a file name");
      if (!text) return false;
      if (*text == '\0') {
        error = option + " needs a file name";
        return false;
      }
      target = text;
      return true;
    };

    long long value = 0;
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--dump") {
      options.dump = true;
    } else if (option == "--seed") {
      if (!number(0, 4294967295LL, value)) return false;
      options.seed = std::uint32_t(value);
    } else if (option == "--level") {
      if (!number(1, 9999, value)) return false;
      options.level = int(value);
    } else if (option == "--ticks") {
      if (!number(0, 1000000000000LL, value)) return false;
      options.ticks = value;
    } else if (option == "--replay") {
      if (!path(options.replayPath)) return false;
    } else if (option == "--record") {
      if (!path(options.recordPath)) return false;
    } else if (option == "--screenshot") {
      if (!path(options.screenshotPath)) return false;
    } else if (option == "--save-file") {
      if (!path(options.saveFilePath)) return false;
    } else if (option == "--edit") {
      options.edit = true;
      // The level file is optional: the next word, unless it is an option.
      if (i + 1 < argc && argv[i + 1][0] != '-') options.editFilePath = argv[++i];
    } else if (option == "--tick-log") {
      if (!path(options.tickLogPath)) return false;
    } else {
      error = "unknown option '" + option + "' (try --help)";
      return false;
    }
  }
  return true;
}

std::string UsageText(const char* program) {
  return std::string("usage: ") + program + " [options]\n" +
         "  --headless         run without a window, timer or sound, as fast as possible\n"
         "  --seed N           seed the random numbers with N instead of the clock\n"
         "  --level N          the level, floor or round (from 1) a new game begins at\n"
         "  --replay FILE      take each tick's held keys from FILE\n"
         "  --record FILE      write each tick's held keys to FILE\n"
         "  --ticks N          stop after N ticks (headless)\n"
         "  --dump             at the end, print the game's state as JSON\n"
         "  --screenshot FILE  at the end, write the 160x160 screen as a PNG\n"
         "  --save-file PATH   read and write the save record at PATH\n"
         "  --edit [FILE]      start with the level editor shown (Vormel, Dinkett), FILE opened\n"
         "  --tick-log FILE    write each tick's time and its deadline (monotonic ns) to FILE (windowed)\n"
         "  --version          print the version and exit\n"
         "  --help             print this help and exit\n"
         "Replay lines: a tick count, then held keys (up down left right space z x esc f1 e) or '-'.\n";
}

}  // namespace shell
