#include "key_names.h"

#include <array>

namespace wltdump {
namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) value = value & 1 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
    table[i] = value;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

}  // namespace

std::uint32_t keyHash(std::string_view key) {
  std::uint32_t hash = 0xFFFFFFFFu;
  for (char c : key) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') byte = static_cast<unsigned char>(byte - 'a' + 'A');
    hash = (hash >> 8) ^ kCrcTable[(byte ^ hash) & 0xFF];
  }
  return hash;
}

void KeyNames::read(std::istream& lines) {
  constexpr std::string_view kBlanks = " \t\r";
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos) continue;
    const std::size_t last = line.find_last_not_of(kBlanks);
    std::string key = line.substr(first, last - first + 1);
    const std::uint32_t hash = keyHash(key);
    names_.try_emplace(hash, std::move(key));
  }
}

std::optional<std::string_view> KeyNames::find(std::uint32_t hash) const {
  const auto found = names_.find(hash);
  if (found == names_.end()) return std::nullopt;
  return std::string_view(found->second);
}

}  // namespace wltdump
