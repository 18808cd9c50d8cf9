#pragma once
// A game's field list names every value of a running game once, in the
// order the dump writes them, as calls on a visitor:
//   visit.Field(name, value, decides)        a number or a flag
//   visit.Text(name, chars, decides)         a fixed char array holding a string
//   visit.Cells(name, array, decides)        a playfield, as numbers
//   visit.Pool(name, pool, decides, taken, slotFields)
//                                             the taken slots of a pool; slotFields(slot, visit)
//                                             names a slot's fields the same way
// The dump is one visitor; the solvers' state keys are others, built from
// the values marked Decides::Yes.
#include <array>
#include <cstring>
#include <string>

#include "json_writer.h"

namespace shell {

// Whether a value decides how a level goes on from here. Score, banners,
// animation and effects do not, so a solver takes states that differ only
// there for one.
enum class Decides : bool { No, Yes };

// The visitor that writes the dump.
class JsonFields {
 public:
  explicit JsonFields(JsonWriter& json) : json_(json) {}

  template <typename T>
  void Field(const char* name, const T& value, Decides) {
    json_.Field(name, value);
  }
  template <std::size_t N>
  void Text(const char* name, const char (&chars)[N], Decides) {
    json_.Field(name, std::string(chars, strnlen(chars, N)));  // never past the array
  }
  template <typename Cell, std::size_t N>
  void Cells(const char* name, const std::array<Cell, N>& cells, Decides) {
    json_.BeginArray(name);
    for (Cell cell : cells) json_.Value(cell);
    json_.EndArray();
  }
  template <typename Slot, std::size_t N, typename Taken, typename SlotFields>
  void Pool(const char* name, const std::array<Slot, N>& pool, Decides, Taken taken, SlotFields slotFields) {
    json_.Pool(name, pool, taken, [&](const Slot& slot) { slotFields(slot, *this); });
  }

 private:
  JsonWriter& json_;
};

}  // namespace shell
