#pragma once
// Whole small files: the one POSIX reader and the one writer behind
// PosixSystem, for save records, level files, replays, recordings,
// screenshots and tick logs alike.
#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

// Reads up to size bytes of the plain file at path into buffer. Returns the
// count read, kReadMissing or kReadRefused (shell/core/system.h), with reason
// set to a short explanation when one is asked for.
long ReadFileUpTo(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason = nullptr);

// Reads the whole plain file at path, or kReadTooLarge past limit bytes.
long ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents, std::string* reason = nullptr);

// Puts data at path so that a failure never leaves a cut-off file:
// - a plain file (or none) is replaced: a temporary file beside it is
//   written, flushed to disk and renamed over it, and the folder is flushed;
//   the new file keeps the old one's permissions (a new one gets 0666 less
//   the umask), and a read-only file is refused;
// - a link is followed, and the file it leads to is replaced;
// - a character device or a named pipe is written to as it is, and a pipe
//   nobody reads is refused at once;
// - a folder, a block device or a socket is refused.
// On failure returns false and sets error to a short reason.
bool WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace shell
