// mapc: reads a game's level maps with their legend and writes their cell
// codes, and the legend, as C++ for the game to compile in
// (cmake/LevelMaps.cmake). A bad map or legend stops the build with its
// file, line and character. With --level-file it also writes the maps as a
// level file, as the editors open it: the cell codes one map after another,
// then empty floors up to the file's size.
//
//   mapc --columns 16 --rows 15 --legend legend.txt --out levels.inc
//        [--level-file levels.dat --level-file-bytes 7200] level01.txt ...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/core/text_map.h"

namespace {

int Usage() {
  std::cerr << "usage: mapc --columns N --rows N --legend FILE --out FILE.inc [--level-file FILE --level-file-bytes N] "
               "MAP...\n";
  return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return bool(in);
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes bytes whole to path, or removes what it left; false when it failed.
bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  if (file) return true;
  std::cerr << path << ": cannot be written\n";
  std::remove(path.c_str());
  return false;
}

// A character literal that compiles whatever the character is.
std::string Literal(char c) {
  if (c == '\'' || c == '\\') return std::string("'\\") + c + "'";
  return std::string("'") + c + "'";
}

}  // namespace

int main(int argc, char** argv) {
  shell::MapSize size{0, 0};
  std::string legendPath, outPath, levelFilePath;
  long levelFileBytes = 0;
  std::vector<std::string> mapPaths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--columns" && hasValue) {
      size.columns = std::atoi(argv[++i]);
    } else if (arg == "--rows" && hasValue) {
      size.rows = std::atoi(argv[++i]);
    } else if (arg == "--legend" && hasValue) {
      legendPath = argv[++i];
    } else if (arg == "--out" && hasValue) {
      outPath = argv[++i];
    } else if (arg == "--level-file" && hasValue) {
      levelFilePath = argv[++i];
    } else if (arg == "--level-file-bytes" && hasValue) {
      levelFileBytes = std::atol(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-') {
      mapPaths.push_back(arg);
    } else {
      return Usage();
    }
  }
  if (size.columns <= 0 || size.rows <= 0 || legendPath.empty() || outPath.empty()) return Usage();
  if (!levelFilePath.empty() && levelFileBytes <= 0) return Usage();
  if (mapPaths.empty()) {
    std::cerr << "mapc: no maps given for the legend " << legendPath << "\n";
    return 1;
  }

  std::string text;
  if (!ReadFile(legendPath, text)) {
    std::cerr << legendPath << ": cannot be read\n";
    return 1;
  }
  shell::MapLegend legend;
  if (shell::MapError error = shell::ReadLegend(text, legend); !error.ok()) {
    std::cerr << shell::ErrorText(legendPath, error) << "\n";
    return 1;
  }

  std::ostringstream out;
  out << "// Made by mapc from " << FileName(legendPath) << " and the maps below; do not edit.\n";
  out << "constexpr shell::LegendEntry kLegendEntries[] = {\n";
  for (int code = 0; code < 256; ++code)
    for (int c = 0; c < int(legend.codeOf.size()); ++c)
      if (legend.codeOf[std::size_t(c)] == code) out << "    {" << Literal(char(c)) << ", " << code << "},\n";
  out << "};\n";

  out << "constexpr std::uint8_t kMapCells[] = {\n";
  std::vector<std::uint8_t> cells(std::size_t(size.columns) * std::size_t(size.rows));
  std::string levelFile;
  for (const std::string& path : mapPaths) {
    if (!ReadFile(path, text)) {
      std::cerr << path << ": cannot be read\n";
      return 1;
    }
    if (shell::MapError error = shell::ReadMap(text, legend, size, cells.data()); !error.ok()) {
      std::cerr << shell::ErrorText(path, error) << " (legend: " << legendPath << ")\n";
      return 1;
    }
    out << "    // " << FileName(path) << "\n";
    for (int row = 0; row < size.rows; ++row) {
      out << "   ";
      for (int column = 0; column < size.columns; ++column)
        out << " " << int(cells[std::size_t(row * size.columns + column)]) << ",";
      out << "\n";
    }
    levelFile.append(cells.begin(), cells.end());
  }
  out << "};\n";

  if (!levelFilePath.empty()) {
    if (levelFile.size() > std::size_t(levelFileBytes)) {
      std::cerr << "mapc: " << mapPaths.size() << " maps do not fit a level file of " << levelFileBytes << " bytes\n";
      return 1;
    }
    levelFile.resize(std::size_t(levelFileBytes), '\0');
    if (!WriteBytes(levelFilePath, levelFile)) return 1;
  }
  return WriteBytes(outPath, out.str()) ? 0 : 1;
}
