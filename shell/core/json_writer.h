#pragma once
// The end-of-run dump's JSON: built in order, written compact.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace shell {

class JsonWriter {
 public:
  JsonWriter();
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // Inside an object every value needs its key; inside an array the key is
  // left out.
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

  // The document, once its outermost object or array is closed.
  const std::string& text() const { return text_; }

 private:
  struct Document;  // kept out of the header: the cores include this one
  void Number(const char* key, long long value);

  std::unique_ptr<Document> document_;
  std::string text_;
};

}  // namespace shell
