#include "run_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace shell {
namespace {

enum class Takes { Nothing, Number, FileName, MaybeFileName };

// One row per option: the parser and --help are both made from this table.
struct OptionRow {
  const char* names;      // CLI11's name list; the first name is the one shown
  const char* valueName;  // shown after the name in --help
  const char* help;
  Takes takes;
  long long least, most;  // for numbers
  void (*store)(RunOptions& options, const std::string& word, long long number);
};

const OptionRow kOptionRows[] = {
    {"--headless", "", "run without a window, timer or sound, as fast as possible", Takes::Nothing, 0, 0,
     [](RunOptions& o, const std::string&, long long) { o.headless = true; }},
    {"--seed", "N", "seed the random numbers with N instead of the clock", Takes::Number, 0, 4294967295LL,
     [](RunOptions& o, const std::string&, long long n) { o.seed = std::uint32_t(n); }},
    {"--level", "N", "the level, floor or round (from 1) a new game begins at", Takes::Number, 1, 9999,
     [](RunOptions& o, const std::string&, long long n) { o.level = int(n); }},
    {"--replay", "FILE", "take each tick's held keys from FILE", Takes::FileName, 0, 0,
     [](RunOptions& o, const std::string& word, long long) { o.replayPath = word; }},
    {"--record", "FILE", "write each tick's held keys to FILE", Takes::FileName, 0, 0,
     [](RunOptions& o, const std::string& word, long long) { o.recordPath = word; }},
    {"--ticks", "N", "stop after N ticks (headless)", Takes::Number, 0, 1000000000000LL,
     [](RunOptions& o, const std::string&, long long n) { o.ticks = n; }},
    {"--dump", "", "at the end, print the game's state as JSON", Takes::Nothing, 0, 0,
     [](RunOptions& o, const std::string&, long long) { o.dump = true; }},
    {"--screenshot", "FILE", "at the end, write the 160x160 screen as a PNG", Takes::FileName, 0, 0,
     [](RunOptions& o, const std::string& word, long long) { o.screenshotPath = word; }},
    {"--save-file", "PATH", "read and write the save record at PATH", Takes::FileName, 0, 0,
     [](RunOptions& o, const std::string& word, long long) { o.saveFilePath = word; }},
    {"--edit", "[FILE]", "start with the level editor shown (Vormel, Dinkett), FILE opened", Takes::MaybeFileName, 0, 0,
     [](RunOptions& o, const std::string& word, long long) {
       o.edit = true;
       if (!word.empty()) o.editFilePath = word;
     }},
    {"--levels", "FILE", "play level file FILE's floors in place of the built-in ones (Vormel, Dinkett)",
     Takes::FileName, 0, 0, [](RunOptions& o, const std::string& word, long long) { o.levelsPath = word; }},
    {"--tick-log", "FILE", "write each tick's time and its deadline (monotonic ns) to FILE (windowed)", Takes::FileName,
     0, 0, [](RunOptions& o, const std::string& word, long long) { o.tickLogPath = word; }},
    {"--check", "FILE", "check that each floor of level file FILE can be cleared (Vormel, Dinkett)", Takes::FileName, 0,
     0, [](RunOptions& o, const std::string& word, long long) { o.checkPath = word; }},
    {"--floor", "N", "with --check: only floor N (from 1)", Takes::Number, 1, 9999,
     [](RunOptions& o, const std::string&, long long n) { o.checkFloor = int(n); }},
    {"--seconds", "S", "with --check: search each floor for at most S seconds (20)", Takes::Number, 1, 86400,
     [](RunOptions& o, const std::string&, long long n) { o.checkSeconds = n; }},
    {"--version", "", "print the version and exit", Takes::Nothing, 0, 0,
     [](RunOptions& o, const std::string&, long long) { o.version = true; }},
    {"--help,-h", "", "print this help and exit", Takes::Nothing, 0, 0,
     [](RunOptions& o, const std::string&, long long) { o.help = true; }},
};

const char* const kReplayNote =
    "Replay lines: a tick count, then held keys (up down left right space z x esc f1 e) or '-'.";

// Decimal only, whole word, within [least, most]: a seed of "010" is ten.
bool ParseNumber(const std::string& word, long long least, long long most, long long& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < least || v > most) return false;
  value = v;
  return true;
}

// --help in our own layout: a usage line, one line per option with the
// help text in a column after the longest name, then the replay note.
class UsageFormatter : public CLI::FormatterBase {
 public:
  std::string make_help(const CLI::App* app, std::string program, CLI::AppFormatMode) const override {
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t column = 0;
    for (const CLI::Option* option : app->get_options()) {
      std::string left = option->get_name();
      if (!option->get_type_name().empty()) left += " " + option->get_type_name();
      column = std::max(column, left.size());
      lines.emplace_back(left, option->get_description());
    }
    std::string text = "usage: " + program + " [options]\n";
    for (const auto& [left, help] : lines)
      text += "  " + left + std::string(column + 2 - left.size(), ' ') + help + "\n";
    return text + app->get_footer() + "\n";
  }
};

// The options over CLI11, reporting the first thing wrong in the order of
// the words, as one line.
class Parser {
 public:
  Parser(const char* program, RunOptions& options) : options_(options) {
    app_.name(program);
    app_.set_help_flag();  // --help is a row of the table: a bad word anywhere still wins
    app_.allow_extras();   // unknown words are reported in our words, below
    app_.formatter(std::make_shared<UsageFormatter>());
    app_.footer(kReplayNote);
    for (const OptionRow& row : kOptionRows) {
      CLI::Option* option = app_.add_option(
          row.names,
          [this, &row](const CLI::results_t& words) {
            Take(row, words.empty() ? std::string() : words.back());
            return true;
          },
          row.help);
      option->type_name(row.valueName)->trigger_on_parse()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
      if (row.takes == Takes::Nothing)
        option->expected(0, 0);  // a flag that hands over "" rather than "true", so --flag=true shows
      else if (row.takes == Takes::MaybeFileName)
        option->expected(0, 1);
      else
        option->expected(1);
    }
  }

  std::string Parse(int argc, const char* const* argv) {
    try {
      app_.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
      // A value missing at the end of the line: the last word names the option.
      NoteUnknownSoFar();
      const std::string last = argc > 1 ? std::string(argv[argc - 1]) : std::string();
      const OptionRow* row = RowNamed(last.substr(0, last.find('=')));
      Note(row ? last.substr(0, last.find('=')) + " needs " + (row->takes == Takes::Number ? "a number" : "a file name")
               : std::string(e.what()));
    }
    NoteUnknownSoFar();
    return problem_;
  }

  std::string Usage() const { return app_.help(); }

 private:
  void Note(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }
  // A word that is no option, seen before the one being read, comes first.
  void NoteUnknownSoFar() {
    const std::vector<std::string> unknown = app_.remaining();  // "--" too, which remaining_size() leaves out
    if (!unknown.empty()) Note("unknown option '" + unknown.front() + "' (try --help)");
  }

  static const OptionRow* RowNamed(const std::string& name) {
    for (const OptionRow& row : kOptionRows) {
      const std::string names = row.names;
      if (names == name || names.rfind(name + ",", 0) == 0) return &row;
    }
    return nullptr;
  }

  void Take(const OptionRow& row, const std::string& word) {
    NoteUnknownSoFar();
    const std::string names = row.names;
    const std::string name = names.substr(0, names.find(','));
    long long number = 0;
    switch (row.takes) {
      case Takes::Nothing:
        // Anything but "" came as --flag=value.
        if (!word.empty()) return Note("unknown option '" + name + "=" + word + "' (try --help)");
        break;
      case Takes::Number:
        if (!ParseNumber(word, row.least, row.most, number))
          return Note(name + " takes a whole number from " + std::to_string(row.least) + " to " +
                      std::to_string(row.most) + ", not '" + word + "'");
        break;
      case Takes::FileName:
        if (word.empty()) return Note(name + " needs a file name");
        break;
      case Takes::MaybeFileName:
        // The file is the next word unless it looks like an option.
        if (!word.empty() && word[0] == '-') {
          row.store(options_, "", 0);
          return Note("unknown option '" + word + "' (try --help)");
        }
        break;
    }
    if (problem_.empty()) row.store(options_, word, number);
  }

  RunOptions& options_;
  CLI::App app_;
  std::string problem_;
};

}  // namespace

bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error) {
  Parser parser(argc > 0 ? argv[0] : "", options);
  error = parser.Parse(argc, argv);
  // --floor and --seconds only say how to check.
  if (error.empty() && options.checkPath.empty()) {
    if (options.checkFloor)
      error = "--floor needs --check";
    else if (options.checkSeconds)
      error = "--seconds needs --check";
  }
  return error.empty();
}

std::string UsageText(const char* program) {
  RunOptions unused;
  return Parser(program, unused).Usage();
}

}  // namespace shell
