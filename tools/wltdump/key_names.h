// Names for the hashes of a ".wlt" file, from a list of keys such as the compiler's ".alp" file.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "key_array.h"

namespace wltdump {

// CRC-32/JAMCRC of the key with a to z upper-cased: the hash the compiler files keys under.
using tavrix::keyHash;

class KeyNames {
 public:
  // One key a line; blanks around a key and a carriage return before the line end are ignored.
  // The first key of a hash keeps it.
  void read(std::istream& lines);
  std::optional<std::string_view> find(std::uint32_t hash) const;

 private:
  std::unordered_map<std::uint32_t, std::string> names_;
};

}  // namespace wltdump
