/*
 * Parses replay text into runs of ticks that share one key set, and formats key sets back as
 * names. ReplayCursor hands one tick's keys per Next call by walking those runs, and
 * ReplayRecorder merges consecutive equal key sets into runs. Its Text output is in the same line
 * form that ParseReplay reads, since every count is at least 1 and an empty set is written as '-'.
 */
#include "replay.h"

#include <sstream>

namespace shell {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word from a bad line as an error message shows it: its first 40 bytes,
// with control and non-ASCII bytes written as \xNN, so a stray NUL or a
// megabyte of digits cannot garble the terminal.
std::string Quoted(const std::string& word) {
  constexpr std::size_t kShown = 40;
  static const char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < word.size() && i < kShown; ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    // The backslash itself is escaped too, so a literal "\x00" in the word cannot be mistaken for
    // an escaped NUL.
    if (byte < 0x20 || byte >= 0x7F || byte == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += char(byte);
    }
  }
  out += word.size() > kShown ? "'..." : "'";
  return out;
}

}  // namespace

bool ParseReplay(const std::string& text, Replay& replay, std::string& error) {
  // On a failure the runs of the lines before the bad one stay in replay.
  replay.runs.clear();
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines still count, so the number in an error is the file's own line number.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && IsSpace(line[i])) ++i;
      std::size_t start = i;
      while (i < line.size() && !IsSpace(line[i])) ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    if (words.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";

    const std::string& count = words[0];
    // At most nine digits keeps the value under 1,000,000,000, so std::stoul cannot overflow and
    // the cast to 32 bits loses nothing; signs and other characters are rejected here.
    if (count.size() > 9 || count.find_first_not_of("0123456789") != std::string::npos) {
      error = where + "expected a tick count, found " + Quoted(count);
      return false;
    }
    ReplayRun run{std::uint32_t(std::stoul(count)), 0};
    if (run.ticks == 0) {
      error = where + "a tick count must be at least 1";
      return false;
    }
    if (words.size() == 1) {
      error = where + "expected key names or '-' after the count";
      return false;
    }
    if (words.size() == 2 && words[1] == "-") {
      replay.runs.push_back(run);
      continue;
    }
    for (std::size_t w = 1; w < words.size(); ++w) {
      Key key = KeyFromName(words[w].data(), words[w].size());
      if (key == kKeyCount) {
        error = where + "unknown key " + Quoted(words[w]);
        return false;
      }
      // OR makes a key named twice on a line the same as naming it once.
      run.keys |= KeyBit(key);
    }
    replay.runs.push_back(run);
  }
  return true;
}

std::string FormatKeys(KeySet keys) {
  if (keys == 0) return "-";
  std::string names;
  // Names come out in key order, not in the order they were written, so "z up" and "up z" format
  // alike.
  for (unsigned k = 0; k < kKeyCount; ++k) {
    if (!Held(keys, Key(k))) continue;
    if (!names.empty()) names += ' ';
    names += kKeyNames[k];
  }
  return names;
}

bool ReplayCursor::finished() const { return replay_ == nullptr || run_ >= replay_->runs.size(); }

KeySet ReplayCursor::Next() {
  if (finished()) return 0;
  const ReplayRun& run = replay_->runs[run_];
  // A run of 3 ticks is handed out three times: used_ goes 1, 2, then 3, and the third call moves
  // to the next run and resets used_.
  if (++used_ >= run.ticks) {
    ++run_;
    used_ = 0;
  }
  return run.keys;
}

void ReplayRecorder::Add(KeySet keys) {
  // For example, Add(a), Add(a), Add(0) leaves {2, a} and {1, 0}, which Text writes as "2 ..." and
  // "1 -".
  if (!replay_.runs.empty() && replay_.runs.back().keys == keys) {
    ++replay_.runs.back().ticks;
  } else {
    replay_.runs.push_back({1, keys});
  }
}

std::string ReplayRecorder::Text() const {
  std::string text;
  for (const ReplayRun& run : replay_.runs) text += std::to_string(run.ticks) + " " + FormatKeys(run.keys) + "\n";
  return text;
}

}  // namespace shell
