#pragma once
// Whole small files: the POSIX reader and writer behind PosixSystem.
#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

// Reads up to size bytes of a regular file into buffer. Returns the count
// read, or -1 when path is missing, a folder or unreadable, with reason set
// to a short explanation when one is asked for.
long ReadFileUpTo(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason = nullptr);

// Writes data to a temporary file beside path and renames it over path, so a
// failed write never destroys what was there. On failure returns false and
// sets error to a short reason.
bool WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size,
                         std::string* error = nullptr);

}  // namespace shell
