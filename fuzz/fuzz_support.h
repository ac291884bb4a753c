// What every fuzz target shares: a private working folder, so that nothing a run writes lands
// outside it, and a check that turns a broken invariant into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

// Creates a fresh folder under the system's temporary folder, makes it the working directory and
// removes it with everything in it when the process exits normally. Corpus folders, the dictionary
// and -artifact_prefix must therefore be given to the target as absolute paths. Safe to call more
// than once; only the first call moves.
void enterPrivateFolder();

// Writes `bytes` to the file `name` in the working directory, replacing it.
void writeFile(const std::string& name, std::span<const std::uint8_t> bytes);

// Prints `what` and aborts, so that libFuzzer keeps the input as a finding.
[[noreturn]] void fail(const char* what);

inline void check(bool condition, const char* what) {
  if (!condition) fail(what);
}

// The fuzz bytes as a span.
inline std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}

}  // namespace fuzz
