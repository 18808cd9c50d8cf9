#pragma once
// The fuzz entries: each takes arbitrary bytes, drives one reader or game
// with them, and returns 0. A finding is a crash, a sanitizer report or a
// failed check inside. The libFuzzer targets and the regression test call
// the same functions.
#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int VormelPlay(const std::uint8_t* data, std::size_t size);
int DinkettPlay(const std::uint8_t* data, std::size_t size);
int SaveRecords(const std::uint8_t* data, std::size_t size);
int VormelLevelFile(const std::uint8_t* data, std::size_t size);
int DinkettLevelFile(const std::uint8_t* data, std::size_t size);
int ReplayText(const std::uint8_t* data, std::size_t size);
int VormelEditorInput(const std::uint8_t* data, std::size_t size);
int DinkettEditorInput(const std::uint8_t* data, std::size_t size);

struct NamedEntry {
  const char* name;  // also the folder of its regression cases
  Entry entry;
};

inline constexpr NamedEntry kEntries[] = {
    {"vormel_play", &VormelPlay},
    {"dinkett_play", &DinkettPlay},
    {"save_records", &SaveRecords},
    {"vormel_level_file", &VormelLevelFile},
    {"dinkett_level_file", &DinkettLevelFile},
    {"replay", &ReplayText},
    {"vormel_editor", &VormelEditorInput},
    {"dinkett_editor", &DinkettEditorInput},
};

}  // namespace fuzz
