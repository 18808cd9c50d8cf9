/*
 * Builds a JSON tree of nlohmann values: each Begin adds an empty container to the innermost open
 * one and pushes a pointer to it, values go into the innermost container, and each End pops one;
 * closing the outermost renders text_.
 */
#include "json_writer.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace shell {

// ordered_json keeps the keys in the order the dump names them.
struct JsonWriter::Document {
  nlohmann::ordered_json root;
  std::vector<nlohmann::ordered_json*> open;  // the containers not yet closed, outermost first

  // Returns the stored value so the Begin calls can keep a pointer to it; with nothing open the
  // value becomes the root, in an array the key is ignored, and in an object a null key becomes ""
  // and a repeated key overwrites.
  nlohmann::ordered_json& Add(const char* key, nlohmann::ordered_json value) {
    if (open.empty()) return root = std::move(value);
    nlohmann::ordered_json& parent = *open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    return parent[key ? key : ""] = std::move(value);
  }
};

JsonWriter::JsonWriter() : document_(std::make_unique<Document>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject(const char* key) {
  document_->open.push_back(&document_->Add(key, nlohmann::ordered_json::object()));
}

void JsonWriter::BeginArray(const char* key) {
  document_->open.push_back(&document_->Add(key, nlohmann::ordered_json::array()));
}

void JsonWriter::EndObject() { EndArray(); }

void JsonWriter::EndArray() {
  // An End with nothing open does nothing, and EndObject does not check that the innermost
  // container is an object.
  if (document_->open.empty()) return;
  document_->open.pop_back();
  // Bytes that are not UTF-8 come out as U+FFFD instead of stopping the dump.
  if (document_->open.empty())
    text_ = document_->root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonWriter::Number(const char* key, long long value) { document_->Add(key, value); }

void JsonWriter::Field(const char* key, bool value) { document_->Add(key, value); }

void JsonWriter::Field(const char* key, const std::string& value) { document_->Add(key, value); }

void JsonWriter::Value(long long value) { document_->Add(nullptr, value); }

void JsonWriter::Bytes(const char* key, const std::uint8_t* data, std::size_t size) {
  BeginArray(key);
  for (std::size_t i = 0; i < size; ++i) Value(data[i]);
  EndArray();
}

}  // namespace shell
