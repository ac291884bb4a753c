/*
 * Reads a file in 64 KiB chunks into a growing string.
 */
#include "file_bytes.h"

#include <cstdio>

#include "c_file.h"
#include "system_files.h"

namespace tavrix {
std::optional<std::string> readFileBytes(const std::string& path, std::size_t most) {
  const CFile file(openForReading(path));
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[1 << 16];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    bytes.append(chunk, count);
    if (bytes.size() > most) return std::nullopt;
  }
  // fread returns 0 both at the end and on failure; a partly read file is discarded here.
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return bytes;
}

}  // namespace tavrix
