// sheetc: composes a game's art files and the shared font into its sprite
// sheet, and writes it as C++ for the build and/or as a PNG for review.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "compose.h"
#include "emit.h"
#include "shell/core/png_writer.h"

namespace {

// The width has no option; SheetLayout's default of 160 is always used.
const char kUsage[] =
    "usage: sheetc --height H --font-y Y --font FONT.txt [--namespace NS --out SHEET.cpp]\n"
    "              [--png SHEET.png [--scale N] [--grid]] ART.txt...\n"
    "Composes the art files and the font into a 160-pixel-wide sprite sheet.\n"
    "  --out FILE   write C++ defining NS::SpriteSheet() (left untouched if unchanged)\n"
    "  --png FILE   write the sheet as a PNG, each pixel N by N (default 4)\n"
    "  --grid       in the PNG, show the 10-pixel cell lines where the sheet is empty\n";

// False only when the file cannot be opened; WriteIfChanged relies on this to treat a missing
// output as changed.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Leaves an unchanged file untouched, so its modification time stays the same and tools that go by
// it see no change.
bool WriteIfChanged(const std::string& path, const std::string& text) {
  std::string old;
  if (ReadFile(path, old) && old == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out.flush());
}

// Exit code 2 is for a bad command line; failures reading, composing or writing use 1.
int Usage(const std::string& problem) {
  std::cerr << "sheetc: " << problem << "\n" << kUsage;
  return 2;
}

int CannotRead(const std::string& path) {
  std::cerr << "sheetc: cannot read " << path << "\n";
  return 1;
}

// stoi throws on no digits or a value beyond int, caught here; used == size refuses trailing text
// such as "4x", while leading spaces are accepted by stoi.
bool ToInt(const std::string& s, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  sheetc::SheetLayout layout;
  std::string fontPath, ns, outPath, pngPath;
  int scale = 4;
  bool grid = false, haveHeight = false, haveFontY = false;
  std::vector<std::string> artPaths;

  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the value even if it starts with "--", and fails only when none
    // is left.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--height") {
      if (!value(v) || !ToInt(v, layout.height) || layout.height <= 0) return Usage("--height needs a number above 0");
      haveHeight = true;
    } else if (arg == "--font-y") {
      if (!value(v) || !ToInt(v, layout.fontY)) return Usage("--font-y needs a number");
      haveFontY = true;
    } else if (arg == "--scale") {
      if (!value(v) || !ToInt(v, scale) || scale < 1 || scale > 16) return Usage("--scale needs a number 1..16");
    } else if (arg == "--font") {
      if (!value(fontPath)) return Usage("--font needs a file");
    } else if (arg == "--namespace") {
      if (!value(ns)) return Usage("--namespace needs a name");
    } else if (arg == "--out") {
      if (!value(outPath)) return Usage("--out needs a file");
    } else if (arg == "--png") {
      if (!value(pngPath)) return Usage("--png needs a file");
    } else if (arg == "--grid") {
      grid = true;
    } else if (arg.rfind("--", 0) == 0) {
      return Usage("unknown option " + arg);
    } else {
      artPaths.push_back(arg);
    }
  }
  // Art files are optional, so a sheet holding only the font is allowed.
  if (!haveHeight || !haveFontY || fontPath.empty()) return Usage("--height, --font-y and --font are needed");
  if (outPath.empty() && pngPath.empty()) return Usage("nothing to write: give --out or --png");
  // The namespace matters only for the C++ output, so a PNG alone needs none.
  if (!outPath.empty() && ns.empty()) return Usage("--out needs --namespace");

  sheetc::SourceFile font{fontPath, ""};
  // Every file is read before composing; the first that cannot be read ends the run.
  if (!ReadFile(fontPath, font.text)) return CannotRead(fontPath);
  std::vector<sheetc::SourceFile> art;
  for (const std::string& path : artPaths) {
    art.push_back({path, ""});
    if (!ReadFile(path, art.back().text)) return CannotRead(path);
  }

  sheetc::Composed composed = sheetc::Compose(art, font, layout);
  // Any error stops the run before anything is written, so neither output is made from a sheet
  // with problems.
  if (!composed.errors.empty()) {
    for (const std::string& e : composed.errors) std::cerr << e << "\n";
    return 1;
  }
  const sheetc::Sheet& sheet = composed.sheet;

  if (!outPath.empty()) {
    sheetc::IndexedSheet indexed;
    // Indexing is needed only for the C++; since --out is handled first, a sheet over 256 colours
    // also leaves any --png unwritten.
    if (!sheetc::ToIndexed(sheet, indexed)) {
      std::cerr << "sheetc: the sheet has more than 256 colours\n";
      return 1;
    }
    // The font first, then the art files in command-line order, as the header of the C++ lists
    // them.
    std::vector<std::string> from{fontPath};
    from.insert(from.end(), artPaths.begin(), artPaths.end());
    if (!WriteIfChanged(outPath, sheetc::SheetSource(sheet, indexed, ns, from))) {
      std::cerr << "sheetc: cannot write " << outPath << "\n";
      return 1;
    }
  }
  if (!pngPath.empty()) {
    std::vector<std::uint32_t> pixels = sheetc::PreviewPixels(sheet, scale, grid);
    // The PNG is the sheet's size times scale, which is at most 16.
    if (!shell::WritePng(pngPath, sheet.width * scale, sheet.height * scale, pixels.data())) {
      std::cerr << "sheetc: cannot write " << pngPath << "\n";
      return 1;
    }
  }
  return 0;
}
