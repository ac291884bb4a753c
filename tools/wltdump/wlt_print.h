// The text form of a ".wlt" file that wltdump prints.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "font_decoder.h"
#include "key_names.h"
#include "wlt_file.h"

namespace wltdump {

struct PrintOptions {
  bool summary = false;                  // blocks without their keys and texts
  std::optional<std::string> block;      // only the block of this name
  const KeyNames* keyNames = nullptr;    // names shown beside the hashes; not owned
  const FontDecoder* decoder = nullptr;  // characters shown for the font codes; not owned
};

// A text's units as printable ASCII: a unit from 0x20 to 0x7E stands for itself, except "{";
// every other unit is written as its decimal code in braces, so the font code 158 reads {158}.
// With a decoder, each unit outside "~" tokens shows the character its font code stands for, in
// UTF-8, and only codes without a character stay in braces; tokens pass as stored.
std::string readableText(const Block& block, const Key& key, const FontDecoder* decoder = nullptr);

void printWlt(const WltFile& file, const PrintOptions& options, std::ostream& out);

}  // namespace wltdump
