#include "json_writer.h"

#include <cstdio>

namespace shell {

void JsonWriter::Separate(const char* key) {
  if (!first_.empty()) {
    if (!first_.back()) text_ += ',';
    first_.back() = false;
  }
  if (key) text_ += Quote(key) + ':';
}

std::string JsonWriter::Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

void JsonWriter::BeginObject(const char* key) {
  Separate(key);
  text_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  text_ += '}';
  first_.pop_back();
}

void JsonWriter::BeginArray(const char* key) {
  Separate(key);
  text_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  text_ += ']';
  first_.pop_back();
}

void JsonWriter::Number(const char* key, long long value) {
  Separate(key);
  text_ += std::to_string(value);
}

void JsonWriter::Field(const char* key, bool value) {
  Separate(key);
  text_ += value ? "true" : "false";
}

void JsonWriter::Field(const char* key, const std::string& value) {
  Separate(key);
  text_ += Quote(value);
}

void JsonWriter::Value(long long value) {
  Separate(nullptr);
  text_ += std::to_string(value);
}

void JsonWriter::Bytes(const char* key, const std::uint8_t* data, std::size_t size) {
  BeginArray(key);
  for (std::size_t i = 0; i < size; ++i) Value(data[i]);
  EndArray();
}

}  // namespace shell
