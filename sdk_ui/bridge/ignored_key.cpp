#include "bridge/ignored_key.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bridge/utf8_text.h"

namespace sdkui {
namespace {

// The longest part of a key the line shows.
constexpr size_t kShownKeyBytes = 100;

// A key as the line shows it: printable, and at most kShownKeyBytes of it (never cutting a
// character of several bytes).
std::string shown(std::string_view key) {
  std::string out;
  const std::string_view part = utf8Prefix(key, kShownKeyBytes);
  for (const char c : part) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  if (part.size() < key.size()) out += "...";
  return out;
}

}  // namespace

size_t editDistance(std::string_view a, std::string_view b) {
  // Three rows of the table: the one before the last, the last and the current one.
  std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

const StateKey* likelyKey(const ScreenContract& screen, std::string_view key) {
  const StateKey* best = nullptr;
  size_t bestDistance = 0;
  for (const StateKey& known : screen.keys) {
    const size_t allowed = std::max<size_t>(1, known.name.size() / 4);
    // The lengths alone need that many edits: a long key is never compared in full.
    const size_t apart = key.size() > known.name.size() ? key.size() - known.name.size()
                                                        : known.name.size() - key.size();
    if (apart > allowed) continue;
    const size_t distance = editDistance(key, known.name);
    if (distance <= allowed && (best == nullptr || distance < bestDistance)) {
      best = &known;
      bestDistance = distance;
    }
  }
  return best;
}

std::string ignoredKeyLine(const ScreenContract& screen, std::string_view key) {
  std::string line = std::string(screen.type) + ": ignored the key \"" + shown(key) +
                     "\", which is not one of its keys";
  if (const StateKey* meant = likelyKey(screen, key)) {
    line += " (did you mean \"" + std::string(meant->name) + "\"?)";
  }
  return line;
}

}  // namespace sdkui
