// The reports beside the compiled file: the ten longest texts, the key-usage file and the files
// of used and missing characters.
#pragma once

#include <string>
#include <string_view>

#include "blocks.h"
#include "diagnostics.h"
#include "translation.h"

namespace tavrix {

inline constexpr char kLongestStringsPath[] = "longest_strings.txt";
inline constexpr char kMissingCharactersPath[] = "MissingLanguagecode.txt";

// A text's units as report bytes: a unit up to 0xFF as that byte, a larger one as "\u" and four
// lower-case hexadecimal digits.
std::string reportText(std::u16string_view text);

// "longest_strings.txt", slots in slot order; when it can't be created the compile goes on.
void writeLongestStrings(const LongestStrings& slots, Diagnostics& diagnostics,
                         const std::string& path = kLongestStringsPath);

// One upper-cased key per line in the all-keys table's sorted order (after Blocks::sortAll); a
// failure to create the file stops the run.
void writeKeyUsage(const Blocks& blocks, const std::string& path, Diagnostics& diagnostics);

// "-range CODE-CODE\r\n" per character, in ascending order of the codes.
void writeRangeFile(const CharacterList& list, const std::string& path, Diagnostics& diagnostics);

// "MissingLanguagecode.txt" and then `usedCharsPath`, each only when its list exists.
void writeRangeFiles(const Translator& translator, const std::string& usedCharsPath,
                     Diagnostics& diagnostics,
                     const std::string& missingPath = kMissingCharactersPath);

}  // namespace tavrix
