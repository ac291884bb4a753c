// Reading a whole file without the stream exceptions that a failed read (a folder given for a
// file, for one) raises inside the standard streams.
#pragma once

#include <optional>
#include <string>

namespace tavrix {

// The file's bytes, untranslated; none when it can't be opened or a read fails.
std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace tavrix
