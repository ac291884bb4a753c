// Reading a whole file without the stream exceptions that a failed read (a folder given for a
// file, for one) raises inside the standard streams.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace tavrix {

// The file's bytes, untranslated; none when it can't be opened, a read fails or it holds more
// than `most` bytes. Its size need not be known before it is read: the system's own small files
// give none.
std::optional<std::string> readFileBytes(
    const std::string& path, std::size_t most = std::numeric_limits<std::size_t>::max());

}  // namespace tavrix
