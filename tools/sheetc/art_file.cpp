/*
 * Parses one art file line by line into blocks and error messages. Between blocks each line is a
 * directive: colour lines fill a legend kept for this file only, picture and glyph lines open a
 * block whose rows follow up to a line reading end, and mirror, mask and copy lines make a
 * finished block at once. Each problem is recorded as file:line: message and parsing goes on, so
 * one run reports them all.
 */
#include "art_file.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace sheetc {
namespace {

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Trim(const std::string& s) {
  const char* space = " \t\r\n";
  std::size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Accepts only a whole decimal word: "12px" stops early and fails the ptr == end test, and an
// empty word or a leading '+' fails inside from_chars.
bool ParseInt(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// An optional 0x or 0X prefix, then exactly six hex digits of either case: "0xff8000" and "FF8000"
// both give 0xFF8000, so a colour never exceeds 0xFFFFFF.
bool ParseColour(std::string word, std::uint32_t& rgb) {
  if (word.rfind("0x", 0) == 0 || word.rfind("0X", 0) == 0) word = word.substr(2);
  if (word.size() != 6) return false;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, rgb, 16);
  return ec == std::errc() && ptr == end;
}

// How many words a directive takes, its own name included.
int WordsOf(const std::string& keyword) {
  if (keyword == "colour" || keyword == "color") return 3;
  if (keyword == "picture") return 4;
  if (keyword == "glyph") return 2;
  if (keyword == "mirror" || keyword == "mask" || keyword == "copy") return 9;
  return 0;
}

// While open_ holds a block, every line is one of its rows, including a blank line or one starting
// with '#'.
class Parser {
 public:
  Parser(const std::string& file) : file_(file) {}

  // line_ counts blank lines too, so messages carry the number an editor shows; a block still open
  // at the end is reported at its opening line and dropped.
  ParsedFile Run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      if (open_) {
        Row(Trim(raw));
      } else {
        Directive(raw);
      }
    }
    if (open_) Error(open_->line, "'" + open_->name + "' has no 'end'");
    return std::move(out_);
  }

 private:
  void Error(int line, const std::string& message) {
    out_.errors.push_back(file_ + ":" + std::to_string(line) + ": " + message);
  }

  void Directive(const std::string& raw) {
    std::vector<std::string> words = SplitWords(raw);
    // SplitWords never yields an empty word, so words[0][0] exists.
    if (words.empty() || words[0][0] == '#') return;
    const std::string& keyword = words[0];
    int wanted = WordsOf(keyword);
    if (wanted == 0) {
      Error(line_, "unknown word '" + keyword + "'");
      return;
    }
    // Words past the directive's own are allowed only as a trailing comment.
    if (int(words.size()) > wanted && words[wanted][0] != '#') {
      Error(line_, "too many words after '" + keyword + "'");
      return;
    }
    if (int(words.size()) < wanted) {
      Error(line_, "'" + keyword + "' needs " + std::to_string(wanted - 1) + " words after it");
      return;
    }
    if (keyword == "colour" || keyword == "color") {
      Colour(words);
    } else if (keyword == "picture") {
      // If the position is bad no block opens, so the pixel rows and end that follow are read as
      // directives and reported.
      Block block = Start(BlockKind::Picture, words[1]);
      if (!ParseInt(words[2], block.x) || !ParseInt(words[3], block.y)) {
        Error(line_, "picture position must be two whole numbers");
        return;
      }
      open_ = std::move(block);
    } else if (keyword == "glyph") {
      Glyph(words[1]);
    } else {
      Derived(words);
    }
  }

  Block Start(BlockKind kind, const std::string& name) {
    Block block;
    block.kind = kind;
    block.name = name;
    block.file = file_;
    block.line = line_;
    return block;
  }

  // '.' is kept for black, which Row gives without a lookup, and a second colour for the same
  // character is refused, naming the line of the first.
  void Colour(const std::vector<std::string>& words) {
    if (words[1].size() != 1) {
      Error(line_, "a colour is named by one character, not '" + words[1] + "'");
      return;
    }
    char ch = words[1][0];
    std::uint32_t rgb = 0;
    if (!ParseColour(words[2], rgb)) {
      Error(line_, "colour must be six hex digits RRGGBB, not '" + words[2] + "'");
      return;
    }
    if (ch == '.') {
      Error(line_, "'.' is always black");
      return;
    }
    if (legend_.count(ch)) {
      Error(line_, std::string("colour '") + ch + "' is already given on line " + std::to_string(legendLine_[ch]));
      return;
    }
    legend_[ch] = rgb;
    legendLine_[ch] = line_;
  }

  // "glyph A" and "glyph 65" both give code 65, but "glyph 7" is the character '7', code 55, since
  // a one-character word is always read as a character.
  void Glyph(const std::string& word) {
    int code = 0;
    if (word.size() == 1) {
      code = static_cast<unsigned char>(word[0]);
    } else if (!ParseInt(word, code)) {
      Error(line_, "a glyph is one character or a character code, not '" + word + "'");
      return;
    }
    if (code < 32 || code > 127) {
      Error(line_, "glyph code " + std::to_string(code) + " is outside 32..127");
      return;
    }
    Block block = Start(BlockKind::Glyph, word.size() == 1 ? word : "code " + word);
    block.code = code;
    open_ = std::move(block);
  }

  // The words are name, source x, source y, width, height, to, x, y; the block has no rows and its
  // pixels are drawn later from the sheet, so it is stored at once.
  void Derived(const std::vector<std::string>& words) {
    BlockKind kind = words[0] == "mirror" ? BlockKind::Mirror : words[0] == "mask" ? BlockKind::Mask : BlockKind::Copy;
    Block block = Start(kind, words[1]);
    bool numbers = ParseInt(words[2], block.srcX) && ParseInt(words[3], block.srcY) && ParseInt(words[4], block.w) &&
                   ParseInt(words[5], block.h) && ParseInt(words[7], block.x) && ParseInt(words[8], block.y);
    if (!numbers || words[6] != "to") {
      Error(line_, "write '" + words[0] + " <name> <x> <y> <w> <h> to <x> <y>'");
      return;
    }
    if (block.w <= 0 || block.h <= 0) {
      Error(line_, "'" + block.name + "' needs a width and height above 0");
      return;
    }
    out_.blocks.push_back(std::move(block));
  }

  // The first row sets the width and a row of another width is refused whole, so pixels always
  // holds w * h values; end is matched after Trim, so spaces around it are allowed.
  void Row(const std::string& row) {
    Block& block = *open_;
    if (row == "end") {
      Close();
      return;
    }
    if (row.empty()) {
      Error(line_, "empty row inside '" + block.name + "'");
      return;
    }
    if (block.h > 0 && int(row.size()) != block.w) {
      Error(line_, "row is " + std::to_string(row.size()) + " wide, the rows above are " + std::to_string(block.w));
      return;
    }
    block.w = int(row.size());
    ++block.h;
    for (char ch : row) {
      std::uint32_t rgb = 0;
      // An unknown character is reported but stored as 0, so the row keeps its width.
      if (ch != '.') {
        auto found = legend_.find(ch);
        if (found == legend_.end()) {
          Error(line_, std::string("'") + ch + "' has no colour in this file");
        } else {
          rgb = found->second;
        }
      }
      block.pixels.push_back(rgb);
    }
  }

  // A block with no rows, or a glyph not 8 by 8, is reported at its opening line and dropped;
  // open_ is cleared either way, so the next line is read as a directive.
  void Close() {
    Block& block = *open_;
    if (block.h == 0) {
      Error(block.line, "'" + block.name + "' has no rows");
    } else if (block.kind == BlockKind::Glyph && (block.w != 8 || block.h != 8)) {
      Error(block.line, "glyph '" + block.name + "' must be 8 by 8, not " + std::to_string(block.w) + " by " +
                            std::to_string(block.h));
    } else {
      out_.blocks.push_back(std::move(block));
    }
    open_.reset();
  }

  std::string file_;
  int line_ = 0;
  std::map<char, std::uint32_t> legend_;
  std::map<char, int> legendLine_;
  std::optional<Block> open_;
  ParsedFile out_;
};

}  // namespace

// A fresh Parser per call, so no legend carries from one file to the next.
ParsedFile ParseArt(const std::string& file, const std::string& text) { return Parser(file).Run(text); }

const char* KindName(BlockKind kind) {
  switch (kind) {
    case BlockKind::Picture:
      return "picture";
    case BlockKind::Glyph:
      return "glyph";
    case BlockKind::Mirror:
      return "mirror";
    case BlockKind::Mask:
      return "mask";
    case BlockKind::Copy:
      return "copy";
  }
  return "block";
}

}  // namespace sheetc
