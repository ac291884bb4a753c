/*
 * Compares a translation with its reference and counts what a source holds. Both parts first index
 * the compiled entries by upper-cased key, so that keys match whatever their case and a repeated
 * key counts once in the comparison. The comparison walks the reference for missing keys and for
 * differences in mission, tokens and length, then the translation for extra keys, then both
 * mission lists. All its findings go to the translation, with the reference's path or place named
 * in the message. The index and the token lists point into the sources, so entries and texts must
 * stay put while they are in use.
 */
#include "comparison.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "diagnostics.h"
#include "text_places.h"

namespace tavcheck {
namespace {

// Folds ASCII letters only; other bytes pass unchanged and without regard to the locale.
std::string upperCased(std::string_view key) {
  std::string upper(key);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The compiled entries by their key as the game looks it up (case aside); the first one wins.
std::unordered_map<std::string, const CheckedEntry*> compiledByKey(const CheckedSource& source) {
  std::unordered_map<std::string, const CheckedEntry*> byKey;
  for (const CheckedEntry& entry : source.entries) {
    // The pointers lead into source.entries, so that vector must not grow while the map is used;
    // the comparison appends to the findings alone.
    if (entry.fate == EntryFate::filed) byKey.try_emplace(upperCased(entry.name), &entry);
  }
  return byKey;
}

std::string placeIn(const CheckedSource& source, std::size_t byte) {
  // Without a table of places the byte cannot be turned into a line and column, so the path stands
  // alone.
  if (!source.places) return source.path;
  const LineColumn place = source.places->at(byte);
  return tavrix::format("%s:%zu:%zu", source.path.c_str(), place.line, place.column);
}

// A token for a message: ASCII as it is, any other unit as \uXXXX.
std::string shownToken(std::u16string_view token) {
  std::string text;
  for (char16_t unit : token) {
    if (unit >= 0x20 && unit < 0x7F) {
      text.push_back(static_cast<char>(unit));
    } else {
      text += tavrix::format("\\u%04X", static_cast<unsigned>(unit));
    }
  }
  return text;
}

std::string shownTokens(const std::vector<std::u16string_view>& tokens) {
  if (tokens.empty()) return "none";
  std::string text;
  for (const std::u16string_view token : tokens) {
    if (!text.empty()) text += " ";
    text += shownToken(token);
  }
  return text;
}

std::string missionOf(const CheckedEntry& entry) {
  return entry.mission.empty() ? "the main block" : "mission " + shown(entry.mission);
}

// None when both texts have the same tokens (their order may change); else the first token of
// `mine` that `theirs` lacks, or mine's size when `theirs` has a token more.
std::optional<std::size_t> tokenDiffering(const std::vector<std::u16string_view>& mine,
                                          const std::vector<std::u16string_view>& theirs) {
  // Counts rather than a plain set, so that repeats matter: with ~a~ ~b~ ~b~ here and ~a~ ~b~
  // there, the second ~b~ finds its count at 0 and index 2 is returned.
  std::map<std::u16string_view, std::size_t> left;  // the reference's tokens not matched yet
  for (const std::u16string_view token : theirs) ++left[token];
  for (std::size_t i = 0; i < mine.size(); ++i) {
    const auto match = left.find(mine[i]);
    if (match == left.end() || match->second == 0) return i;
    --match->second;
  }
  // Every token of `mine` has found a partner by now, so equal sizes mean that nothing is left
  // over in `theirs`. With ~a~ here and ~a~ ~b~ there the result is 1, the size of `mine`, which
  // is no valid index.
  if (mine.size() == theirs.size()) return std::nullopt;
  return mine.size();
}

}  // namespace

std::vector<std::u16string_view> tokensOf(std::u16string_view text) {
  std::vector<std::u16string_view> tokens;
  // Tildes are paired from the left, and the search goes on behind each closing one: "~a~b~c~"
  // gives "~a~" and "~c~", not "~b~". A last tilde without a partner ends the search and gives no
  // token.
  for (std::size_t open = text.find(u'~'); open != std::u16string_view::npos;) {
    const std::size_t close = text.find(u'~', open + 1);
    if (close == std::u16string_view::npos) break;
    tokens.emplace_back(text.substr(open, close - open + 1));
    open = text.find(u'~', close + 1);
  }
  return tokens;
}

void compareWithReference(CheckedSource& translation, const CheckedSource& reference,
                          double maxGrowth) {
  const auto translated = compiledByKey(translation);
  const auto original = compiledByKey(reference);
  std::unordered_set<std::string> named;  // keys the translation writes, compiled or not
  for (const CheckedEntry& entry : translation.entries) named.insert(upperCased(entry.name));
  // In a UTF-16LE source the first two bytes are the byte-order mark, so a finding without a
  // better place goes just behind it.
  const std::size_t listStart = translation.wide ? 2 : 0;

  auto report = [&](std::size_t byte, std::string message, std::string code) {
    translation.findings.push_back(
        translation.findingAt(byte, std::move(message), std::move(code)));
  };

  // A missing key is shown where it belongs: behind the translation's entry for the reference
  // key before it.
  std::size_t belongsAt = listStart;
  for (const CheckedEntry& entry : reference.entries) {
    if (entry.fate != EntryFate::filed) continue;
    const std::string key = upperCased(entry.name);
    // at() cannot fail here: the index was built from these same filed entries with the same
    // folding.
    if (original.at(key) != &entry) continue;  // a repeat, reported in the reference
    const auto found = translated.find(key);
    if (found == translated.end()) {
      if (named.contains(key)) continue;  // written without text: reported as such
      // With A, B and C in the reference and only A and C here, B is reported at the key of A.
      // Several missing keys in a row share one place, and those before the first match go to the
      // start of the source.
      report(belongsAt,
             tavrix::format("key %s of the reference (%s) is missing", shown(entry.name).c_str(),
                            placeIn(reference, entry.keyByte).c_str()),
             "missing-key");
      continue;
    }
    const CheckedEntry& mine = *found->second;
    belongsAt = mine.keyByte;
    // Mission names are compared as they are spelled, unlike keys. An entry in the wrong mission
    // still has its tokens and length checked below.
    if (mine.mission != entry.mission) {
      report(mine.keyByte,
             tavrix::format("key %s is in %s here but in %s in the reference (%s)",
                            shown(mine.name).c_str(), missionOf(mine).c_str(),
                            missionOf(entry).c_str(), placeIn(reference, entry.keyByte).c_str()),
             "mission-differs");
    }
    const std::vector<std::u16string_view> mineTokens = tokensOf(mine.text);
    const std::vector<std::u16string_view> theirTokens = tokensOf(entry.text);
    if (const std::optional<std::size_t> differs = tokenDiffering(mineTokens, theirTokens)) {
      // At the first token the reference lacks; at the text when only a token is lost.
      std::size_t byte = mine.textByte;
      if (*differs < mineTokens.size() && translation.places) {
        // The distance between the pointers is the token's offset in UTF-16 units. This holds only
        // because tokensOf returns views into mine.text and not copies.
        const auto unit = static_cast<std::size_t>(mineTokens[*differs].data() - mine.text.data());
        byte = byteOfTextUnit(*translation.places, mine.textByte, unit);
      }
      report(byte,
             tavrix::format("\"~\" tokens differ from the reference's (%s): %s here, %s there",
                            placeIn(reference, entry.textByte).c_str(),
                            shownTokens(mineTokens).c_str(), shownTokens(theirTokens).c_str()),
             "tokens");
    }
    // An empty reference text is skipped, since the message divides by its length. The limit
    // itself is still allowed: at 1.6 times a reference of 10 units, 16 pass and 17 are reported.
    if (!entry.text.empty() && static_cast<double>(mine.text.size()) >
                                   maxGrowth * static_cast<double>(entry.text.size())) {
      report(mine.textByte,
             tavrix::format(
                 "text is %.1f times as long as the reference's (%zu and %zu "
                 "characters, at most %.2g times)",
                 static_cast<double>(mine.text.size()) / static_cast<double>(entry.text.size()),
                 mine.text.size(), entry.text.size(), maxGrowth),
             "growth");
    }
  }

  for (const CheckedEntry& entry : translation.entries) {
    if (entry.fate != EntryFate::filed) continue;
    const std::string key = upperCased(entry.name);
    // The first test passes over repeats, so an extra key is reported once. The second looks at
    // compiled keys only: one that the reference writes but does not compile counts as extra here.
    if (translated.at(key) != &entry || original.contains(key)) continue;
    report(entry.keyByte,
           tavrix::format("key %s is not in the reference (%s)", shown(entry.name).c_str(),
                          reference.path.c_str()),
           "extra-key");
  }

  // The lists of mission text keys.
  std::unordered_set<std::string> mine;
  std::unordered_set<std::string> theirs;
  // Both sets are filled before either list is walked, so the order of the missions does not
  // matter; names must match exactly, case included.
  for (const CheckedMission& mission : translation.missions) mine.insert(mission.name);
  for (const CheckedMission& mission : reference.missions) theirs.insert(mission.name);
  for (const CheckedMission& mission : translation.missions) {
    if (theirs.contains(mission.name)) continue;
    report(mission.byte,
           tavrix::format("mission %s is not in the reference's list (%s)",
                          shown(mission.name).c_str(), reference.path.c_str()),
           "missions-differ");
  }
  for (const CheckedMission& mission : reference.missions) {
    if (mine.contains(mission.name)) continue;
    // This list has no entry to point at, so the finding goes to the start of the source and the
    // message gives the place in the reference.
    report(listStart,
           tavrix::format("mission %s of the reference's list (%s) is not in this list",
                          shown(mission.name).c_str(), placeIn(reference, mission.byte).c_str()),
           "missions-differ");
  }
}

Statistics statisticsOf(const CheckedSource& source, const CheckedSource* reference) {
  Statistics statistics;
  statistics.missions = source.missions.size();
  for (const CheckedEntry& entry : source.entries) {
    if (entry.fate != EntryFate::filed) continue;
    // Counts filed entries one by one, repeats included, while the figures against a reference
    // below count distinct keys.
    ++statistics.keys;
    statistics.characters += entry.text.size();
    // Strictly greater, so the first of several equally long texts gives its key.
    if (entry.text.size() > statistics.longest) {
      statistics.longest = entry.text.size();
      statistics.longestKey = entry.name;
    }
  }
  if (reference) {
    const auto translated = compiledByKey(source);
    const auto original = compiledByKey(*reference);
    statistics.referenceKeys = original.size();
    std::size_t count = 0;
    // Walks the reference's keys, so extra keys of the source do not count and the result cannot
    // exceed referenceKeys.
    for (const auto& [key, entry] : original) count += translated.contains(key) ? 1 : 0;
    statistics.translated = count;
  }
  return statistics;
}

std::string formatStatistics(const std::string& file, const Statistics& statistics) {
  std::string line = tavrix::format("%s: %zu key%s, %zu mission%s, %zu character%s", file.c_str(),
                                    statistics.keys, statistics.keys == 1 ? "" : "s",
                                    statistics.missions, statistics.missions == 1 ? "" : "s",
                                    statistics.characters, statistics.characters == 1 ? "" : "s");
  if (statistics.keys > 0) {
    line += tavrix::format(", longest text %zu (%s)", statistics.longest,
                           shown(statistics.longestKey).c_str());
  }
  // Set only when statisticsOf was given a reference. Zero translated keys still print, because
  // the test asks whether there is a value, not whether it is above 0.
  if (statistics.translated) {
    // A reference without compiled keys counts as fully translated, which avoids dividing by zero;
    // otherwise 3 of 8 keys give 37.5.
    const double share = statistics.referenceKeys == 0
                             ? 100.0
                             : 100.0 * static_cast<double>(*statistics.translated) /
                                   static_cast<double>(statistics.referenceKeys);
    line += tavrix::format(", %zu of %zu reference keys translated (%.1f%%)",
                           *statistics.translated, statistics.referenceKeys, share);
  }
  return line;
}

}  // namespace tavcheck
