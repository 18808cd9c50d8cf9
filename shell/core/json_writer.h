#pragma once
// A small streaming JSON writer for the end-of-run dump.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace shell {

class JsonWriter {
 public:
  void BeginObject(const char* key = nullptr);
  void EndObject();
  void BeginArray(const char* key = nullptr);
  void EndArray();

  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Field(const char* key, T value) {
    Number(key, static_cast<long long>(value));
  }
  void Field(const char* key, bool value);
  void Field(const char* key, const std::string& value);
  void Value(long long value);
  // A pool as the array of its taken slots, each an object with its index
  // and what fields(slot) writes.
  template <typename Slots, typename Taken, typename Fields>
  void Pool(const char* key, const Slots& pool, Taken taken, Fields fields) {
    BeginArray(key);
    int index = 0;
    for (const auto& slot : pool) {
      if (taken(slot)) {
        BeginObject();
        Field("index", index);
        fields(slot);
        EndObject();
      }
      ++index;
    }
    EndArray();
  }
  // A byte array as numbers, e.g. a playfield.
  void Bytes(const char* key, const std::uint8_t* data, std::size_t size);

  const std::string& text() const { return text_; }

 private:
  void Number(const char* key, long long value);
  void Separate(const char* key);
  static std::string Quote(const std::string& s);

  std::string text_;
  std::vector<bool> first_;  // one per open container: nothing written in it yet
};

}  // namespace shell
