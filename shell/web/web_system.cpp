#include "shell/web/web_system.h"

#include <emscripten/emscripten.h>

#include <vector>

// clang-format off
// Copies the entry's text, cut to capacity - 1 characters, into text. -1: no
// entry; -2: the browser refuses local storage to this page.
EM_JS(int, StorageRead, (const char* key, char* text, int capacity), {
  let value;
  try {
    value = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return -2;
  }
  if (value === null) return -1;
  return stringToUTF8(value, text, capacity);
});

// 1 when kept; 0 when the browser refused (storage off, or full).
EM_JS(int, StorageWrite, (const char* key, const char* text), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

namespace shell::web {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

long WebSystem::ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) {
  // Two digits a byte; only the first size bytes are wanted.
  std::vector<char> text(2 * size + 1);
  const int length = StorageRead(path.c_str(), text.data(), int(text.size()));
  if (length == -2) {
    if (reason) *reason = "the browser keeps no local storage for this page";
    return kReadRefused;
  }
  if (length < 0) {
    if (reason) *reason = "no such record";
    return kReadMissing;
  }
  // A record damaged by hand counts as missing, so the next save mends it.
  if (length % 2 != 0) {
    if (reason) *reason = "the record is not hexadecimal bytes";
    return kReadMissing;
  }
  for (int i = 0; i < length; i += 2) {
    const int high = HexDigit(text[std::size_t(i)]), low = HexDigit(text[std::size_t(i) + 1]);
    if (high < 0 || low < 0) {
      if (reason) *reason = "the record is not hexadecimal bytes";
      return kReadMissing;
    }
    buffer[i / 2] = std::uint8_t(high * 16 + low);
  }
  return length / 2;
}

long WebSystem::ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) {
  // Records are small: start small and grow until the whole entry fits.
  for (std::size_t size = 4096;; size *= 2) {
    std::vector<std::uint8_t> bytes(size);
    const long count = ReadFile(path, bytes.data(), size, reason);
    if (count < 0) return count;
    if (std::size_t(count) > limit) return kReadTooLarge;
    if (std::size_t(count) < size) {
      contents.assign(bytes.begin(), bytes.begin() + count);
      return count;
    }
  }
}

bool WebSystem::WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 15];
  }
  if (StorageWrite(path.c_str(), text.c_str())) return true;
  if (error) *error = "the browser refused to keep it in local storage";
  return false;
}

}  // namespace shell::web
