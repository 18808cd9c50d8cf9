#include "shell/web/web_system.h"

#include <emscripten/emscripten.h>

// -1: no entry, or one that is not whole bytes of hexadecimal text (a record
// damaged by hand counts as missing); -2: the browser refuses local storage.
EM_JS(int, StorageRead, (const char* key, std::uint8_t* buffer, int size), {
  let text;
  try {
    text = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return -2;
  }
  if (text == = null || ! / ^(?: [0 - 9a - f] { 2 }) * $ /.test(text)) return -1;
  const count = Math.min(size, text.length / 2);
  for (let i = 0; i < count; ++i) HEAPU8[buffer + i] = parseInt(text.substr(2 * i, 2), 16);
  return count;
});

// 1 when stored; 0 when the browser refused (storage off, or full).
EM_JS(int, StorageWrite, (const char* key, const std::uint8_t* data, int size), {
  let text = "";
  for (let i = 0; i < size; ++i) text += HEAPU8[data + i].toString(16).padStart(2, "0");
  try {
    localStorage.setItem(UTF8ToString(key), text);
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace shell::web {

long WebSystem::ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) {
  const int count = StorageRead(path.c_str(), buffer, int(size));
  if (count >= 0) return count;
  if (reason) *reason = count == -2 ? "the browser keeps no local storage for this page" : "no such record";
  return -1;
}

bool WebSystem::WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) {
  if (StorageWrite(path.c_str(), data, int(size))) return true;
  if (error) *error = "the browser refused to keep it in local storage";
  return false;
}

}  // namespace shell::web
