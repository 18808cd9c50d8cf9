#pragma once
// A game's level maps read from the source tree while the test runs, with
// the legend file beside them, through the shared text-map reader: what the
// build should have compiled in, found without the build's own step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/core/text_map.h"

namespace shell::testing {

struct MapFile {
  std::string name;  // "level01.txt"
  std::vector<std::uint8_t> cells;
};

struct MapFolder {
  MapLegend legend;
  std::vector<MapFile> maps;  // in the order of their names, as the build takes them
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in) << "cannot read " << path;
  return text.str();
}

// Reads folder/legend.txt and every folder/<prefix>*.txt; a fault in any of
// them fails the test, naming its file, line and character.
inline MapFolder ReadMapFolder(const std::filesystem::path& folder, const std::string& prefix, MapSize size) {
  MapFolder read;
  const MapError legendError = ReadLegend(ReadText(folder / "legend.txt"), read.legend);
  EXPECT_TRUE(legendError.ok()) << ErrorText("legend.txt", legendError);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".txt") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    MapFile map{name, std::vector<std::uint8_t>(std::size_t(size.columns) * std::size_t(size.rows), 0)};
    const MapError error = ReadMap(ReadText(folder / name), read.legend, size, map.cells.data());
    EXPECT_TRUE(error.ok()) << ErrorText(name, error);
    read.maps.push_back(std::move(map));
  }
  return read;
}

}  // namespace shell::testing
