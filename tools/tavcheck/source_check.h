// Checks one source the way tavrix reads it, with tavrix's own list reader, body reader, maps and
// blocks: every problem on which tavrix would stop, going on after each where that makes sense,
// and what compiles but is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "excerpt.h"
#include "finding.h"
#include "source_places.h"

namespace tavcheck {

// The settings of tavrix that change how a source reads or compiles.
struct CheckOptions {
  bool russian = false;                    // "-r"
  bool noTranslation = false;              // "-n"
  bool wideOutput = false;                 // "-bytes 2"
  bool hashKeys = true;                    // "-names" clears it
  std::optional<std::string> metricsPath;  // "-j", once the file is known to read well
  bool metricsGiven = false;               // "-j" appeared, whether its file reads well or not
  std::size_t maxErrors = 100;             // per source; checking of the source stops there
};

enum class EntryFate {
  filed,    // compiled
  empty,    // no text: left out
  last,     // the last entry: its text is never compiled
  refused,  // tavrix would stop on it, or its text is broken: it is never compiled
};

struct CheckedEntry {
  std::string key;           // as written, with any ":" and mission name
  std::string name;          // as filed: before the ":", up to a zero byte
  std::string mission;       // behind the ":"; empty for the main block
  std::u16string text;       // as compiled: font codes, "~" tokens unchanged
  std::size_t keyByte = 0;   // where the key's first character starts
  std::size_t textByte = 0;  // where the text's first character starts
  EntryFate fate = EntryFate::filed;
};

struct CheckedMission {
  std::string name;
  std::size_t byte = 0;
};

struct CheckedSource {
  std::string path;
  bool readable = false;                      // false: the file could not be opened or read
  bool wide = false;                          // read as UTF-16LE
  std::optional<SourcePlaces> places;         // with the source's bytes, as read from the file
  CodePage codePage = CodePage::windows1252;  // of an 8-bit source's lines, as findings show them
  std::vector<CheckedEntry> entries;          // in source order
  std::vector<CheckedMission> missions;
  std::vector<Finding> findings;  // in the order found
  // The bytes that the reads of the body kept for their texts: one copy of the body, however
  // often reading went on after a stop.
  std::size_t bodyBytesKept = 0;

  // A finding of `code` at the character that starts at `byte`, with the code's severity, or with
  // `severity` for a case of the code that its severity does not fit.
  Finding findingAt(std::size_t byte, std::string message, std::string code) const;
  Finding findingAt(std::size_t byte, std::string message, std::string code,
                    Severity severity) const;
};

CheckedSource checkSource(const std::string& path, const CheckOptions& options);

// The metrics file as tavrix reads it; none when it is good, else its problem (errors 73 to 76).
std::optional<Finding> checkMetrics(const std::string& path);

}  // namespace tavcheck
