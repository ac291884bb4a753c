/*
 * Checks a text source by running tavrix's own readers over it and turning their stops into
 * findings with a place. checkSource loads the bytes and hands them to SourceChecker, whose
 * check() reads the list of missions, then the body, then looks over the collected entries. A stop
 * is caught, its kind is taken from the text on a captured console, and reading goes on behind the
 * trouble where it can. The steps share the CheckedSource, the blocks and the error count, and
 * need that order. checkMetrics finds the one fault of a metrics file.
 */
#include "source_check.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "blocks.h"
#include "body_encoding.h"
#include "code_pages.h"
#include "codes.h"
#include "diagnostics.h"
#include "file_bytes.h"
#include "key_array.h"
#include "metrics_file.h"
#include "mission_list_reader.h"
#include "run_options.h"
#include "source_reader.h"
#include "text_places.h"
#include "translation.h"

namespace tavcheck {
namespace {

using tavrix::Stop;
using tavrix::reading::isWhiteSpace;

// Folds the letters a to z only, without the locale; bytes of an 8-bit code page stay as they are,
// so Cyrillic letters that differ in case stay different.
std::string upperCased(std::string_view key) {
  std::string upper(key);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// What tavrix printed before a stop: the number of its "Error N : " line, if it has one.
std::optional<int> errorNumber(const std::string& console) {
  // In "Error 64 : " the digits run from 6 to 8 and " : " follows, so the answer is 64. At most
  // three digits are taken, and an "Error " in other wording is passed over for the next one.
  for (std::size_t at = console.find("Error "); at != std::string::npos;
       at = console.find("Error ", at + 1)) {
    std::size_t end = at + 6;
    int number = 0;
    while (end < console.size() && console[end] >= '0' && console[end] <= '9' && end < at + 9) {
      number = number * 10 + (console[end] - '0');
      ++end;
    }
    if (end > at + 6 && console.compare(end, 3, " : ") == 0) return number;
  }
  return std::nullopt;
}

std::string unicodeName(char16_t unit) {
  std::string name = tavrix::format("U+%04X", static_cast<unsigned>(unit));
  // Blanks, control characters and 0x7F are named by number alone, as they would show nothing
  // useful between the quotes.
  if (unit > 0x20 && unit != 0x7F) {
    name += " \"";
    tavrix::appendUtf8(name, unit);  // a lone surrogate as U+FFFD
    name += '"';
  }
  return name;
}

// The body's characters as the readers see them: bytes, or 16-bit units folded.
class BodyCharacters {
 public:
  BodyCharacters(std::span<const std::uint8_t> body, bool wide) : body_(body), wide_(wide) {}
  // The odd last byte of a 16-bit body is not counted, so an index below size() has both of its
  // bytes.
  std::size_t size() const { return wide_ ? body_.size() / 2 : body_.size(); }
  char16_t operator[](std::size_t index) const {
    if (!wide_) return body_[index];
    return tavrix::reading::wideCharacter(body_.data(), index);
  }

 private:
  std::span<const std::uint8_t> body_;
  bool wide_;
};

// Reads one source and writes what it finds into the CheckedSource it is given. It listens to the
// reader, so entryRead gathers the entries while readBody runs. It serves a single check(): the
// error count, the missing characters seen and the full blocks already reported are not set back.
class SourceChecker : public tavrix::EntryListener {
 public:
  SourceChecker(CheckedSource& checked, const CheckOptions& options)
      : checked_(checked), options_(options) {
    runOptions_.russian = options.russian;
    runOptions_.noTranslation = options.noTranslation;
    runOptions_.wideOutput = options.wideOutput;
    runOptions_.hashKeys = options.hashKeys;
    const auto map = options.russian ? tavrix::cyrillicMap() : tavrix::latinMap();
    // The table has a place for each byte from 0x80 to 0xFF, at byte minus 0x80; lower bytes need
    // no entry, as the sweep does not look them up.
    for (const tavrix::FontMapEntry& entry : map) inMap_[entry.byte - 0x80] = true;
  }

  void check(std::span<const std::uint8_t> source);

  void entryRead(std::string_view key, std::u16string_view text, const tavrix::ReaderPlace& place,
                 bool last) override;

 private:
  // Thrown by report() at the limit, to leave the nested reads at once. It is no Stop, so the
  // handlers that go on after a stop let it pass up to check().
  struct TooManyErrors {};

  // A finding of `code`, with the code's severity. The errors are counted, and the check of the
  // source stops at the limit.
  void report(std::size_t byte, std::string message, std::string code) {
    // The finding is stored before it is counted, so the error that reaches the limit is still
    // shown, followed by the "max-errors" one. Warnings and notes return early and never bring the
    // limit nearer.
    checked_.findings.push_back(checked_.findingAt(byte, std::move(message), std::move(code)));
    if (checked_.findings.back().severity != Severity::error) return;
    if (++errors_ >= options_.maxErrors) {
      checked_.findings.push_back(checked_.findingAt(
          byte, tavrix::format("%zu errors: the rest of this source is not checked", errors_),
          "max-errors"));
      throw TooManyErrors{};
    }
  }

  // The byte of a character of the body, and of one counted from where the current read began.
  std::size_t byteAt(std::size_t character) const { return bodyStart_ + character * step_; }
  // With a body from byte 20, two bytes a character and a read begun at character 5, the read's
  // character 3 is byte 20 + 8 * 2 = 36. A reader's places must pass through here; places in the
  // whole body go through byteAt.
  std::size_t byteOf(std::size_t character) const { return byteAt(base_ + character); }
  std::size_t characterOf(std::size_t byte) const { return (byte - bodyStart_) / step_; }

  // Answers the byte where the body begins, or none when the list has no end and there is no body
  // to read. `blanked` belongs to the caller and is filled only when a name has to be wiped out.
  std::optional<std::size_t> readList(std::span<const std::uint8_t> source,
                                      std::vector<std::uint8_t>& blanked);
  // The entry of a key whose "]" has been read: its key as written, split into name and mission.
  CheckedEntry entryOf(std::string_view key, const tavrix::ReaderPlace& place) const;
  // Marks the entry in which a read stopped as refused, adding it first if the listener has not
  // been told of it.
  void refuseEntry(const tavrix::ReaderPlace& place);
  void blankName(std::vector<std::uint8_t>& source, std::size_t start) const;
  void readBody(std::span<const std::uint8_t> body);
  // Reports the stop of a read and answers where reading goes on, none at the end.
  std::optional<std::size_t> reportBodyStop(const tavrix::ReaderPlace& place, std::size_t restSize);
  void reportFilingStop(int number, std::size_t at);
  // The character of the "~" left open between the two places, or `to` when they pair up.
  std::size_t unmatchedTilde(std::size_t from, std::size_t to) const;
  void sweepUnknownCharacters(std::size_t from);
  void checkEntries();
  void reportNewMissingCharacters(const tavrix::ReaderPlace& place);

  CheckedSource& checked_;
  const CheckOptions& options_;
  tavrix::RunOptions runOptions_;
  // Takes what the readers print, since the text is the only sign of why they stopped. It must be
  // emptied before each read, or the message of an earlier stop would be taken for the new one.
  std::ostringstream console_;
  // The order of these members matters: each is built from the ones above it, and C++ initialises
  // members in the order of their declaration.
  tavrix::Diagnostics diagnostics_{console_};
  tavrix::Blocks blocks_{diagnostics_};
  tavrix::Translator translator_{runOptions_, diagnostics_, blocks_};
  tavrix::TildeState tilde_;
  std::array<bool, 128> inMap_{};
  std::size_t errors_ = 0;

  std::size_t step_ = 1;
  std::size_t bodyStart_ = 0;
  std::size_t base_ = 0;  // the character of the body where the current read began
  // Empty until readBody fills it; the functions that look at single characters may run only after
  // that.
  std::optional<BodyCharacters> body_;
  // How many of the translator's missing characters have been reported; the rest of its list is
  // new.
  std::size_t missingSeen_ = 0;
  // The error number joined to the block's name, such as "62main", for each full block that has
  // been told of.
  std::vector<std::string> capacityReported_;
};

void SourceChecker::check(std::span<const std::uint8_t> source) {
  const bool wide = checked_.wide;
  runOptions_.wideSource = wide;
  step_ = wide ? 2 : 1;
  try {
    if (wide && options_.metricsPath) translator_.readMetrics(*options_.metricsPath);
  } catch (const Stop&) {
    // The run checked the metrics file before; a file changed since then is read without metrics.
  }
  // A lone byte at the end cannot form a unit, so the finding points at that very byte, size - 1.
  if (wide && source.size() % 2 != 0) {
    report(source.size() - 1,
           "odd number of bytes: the last byte is no whole UTF-16 unit and is ignored",
           "odd-length");
  }
  const std::size_t listStart = wide ? 2 : 0;
  if (options_.metricsGiven && !wide) {
    report(0,
           "no UTF-16LE byte-order mark: checked as an 8-bit source, but tavrix -j reads every "
           "source as UTF-16LE",
           "form");
  }
  if (wide && !options_.metricsGiven) {
    // Not a fault of the source: a note, not the form's warning.
    checked_.findings.push_back(checked_.findingAt(
        listStart,
        "UTF-16LE source checked without a metrics file (-j METRICS): its characters are not "
        "checked against the font",
        "form", Severity::note));
  }
  try {
    // The list is read from a copy where a name has to be blanked out; the body is the same.
    std::vector<std::uint8_t> blanked;
    const std::optional<std::size_t> bodyStart = readList(source, blanked);
    // Without an end of the list there is no body, and checking the entries would only blame every
    // listed mission for having no key.
    if (!bodyStart) return;
    bodyStart_ = std::min(*bodyStart, source.size());
    // The body comes from the source itself and not from the copy. Blanking never changes the
    // length, so a start found in the copy holds here too.
    readBody(source.subspan(bodyStart_));
    checkEntries();
  } catch (const TooManyErrors&) {
    return;
  }
}

// Overwrites a name with spaces, in place, so that every byte behind it keeps its offset. It stops
// at white space and also before the letters "end", so that an end written directly behind the
// name survives: "ALPHAend" becomes five spaces and "end".
void SourceChecker::blankName(std::vector<std::uint8_t>& source, std::size_t start) const {
  auto spellsEnd = [&](std::size_t at) {
    for (char expected : std::string_view("end")) {
      if (at + step_ > source.size() || source[at] != static_cast<std::uint8_t>(expected)) {
        return false;
      }
      at += step_;
    }
    return true;
  };
  for (std::size_t at = start; at + step_ <= source.size(); at += step_) {
    if (isWhiteSpace(source[at]) || spellsEnd(at)) return;
    source[at] = ' ';
    // The high byte is cleared too; otherwise a Cyrillic unit such as 0x0416 would become 0x0420,
    // another letter, instead of a space.
    if (step_ == 2) source[at + 1] = 0;
  }
}

std::optional<std::size_t> SourceChecker::readList(std::span<const std::uint8_t> source,
                                                   std::vector<std::uint8_t>& blanked) {
  // A list that stops tavrix is read again with the offending name blanked out, so that the
  // problems behind it and in the body are found too.
  const std::size_t listStart = checked_.wide ? 2 : 0;
  bool full = false;
  // Each round reads the whole list afresh, with the blocks, the console and the starts emptied. A
  // round returns or wipes out the name it stopped on, so the next one can get past it.
  for (;;) {
    blocks_.reset();
    console_.str("");
    std::vector<std::size_t> starts;
    try {
      const std::size_t bodyStart =
          tavrix::readMissionList(source, checked_.wide, diagnostics_, blocks_, &starts);
      // Filled only by the round that reads the list to its end, so refused names are not in it.
      // The order is that of the blocks' own list, which lets checkEntries use a slot as an index
      // here.
      for (std::size_t i = 0; i < blocks_.missions().size() && i < starts.size(); ++i) {
        checked_.missions.push_back({blocks_.missions()[i], starts[i]});
      }
      console_.str("");
      // A second list is reported but does not end the check: the body is still read from the same
      // start.
      try {
        tavrix::checkSecondList(source, bodyStart, checked_.wide, diagnostics_);
      } catch (const Stop&) {
        std::size_t at = bodyStart;
        while (at + step_ <= source.size() && isWhiteSpace(source[at])) at += step_;
        report(at, "a second list of mission text keys: a source has one list, at its very start",
               "list-second");
      }
      return bodyStart;
    } catch (const Stop&) {
      const std::string said = console_.str();
      // No name begun also counts as a missing end, and it keeps starts.back() below from being
      // asked of an empty vector.
      if (said.find("Couldn't find an end") != std::string::npos || starts.empty()) {
        report(listStart,
               "the list of mission text keys has no \"end\": the whole file is read as the list",
               "list-end");
        return std::nullopt;
      }
      // The last name begun is the one the reader was at when it stopped, so it is the one to
      // report and wipe out.
      const std::size_t name = starts.back();
      if (said.find("occurs twice") != std::string::npos) {
        std::string listed;
        // Copied up to the next white space, and never beyond the longest name allowed. For a wide
        // source only the low byte of each unit is taken.
        for (std::size_t at = name; at + step_ <= source.size() && !isWhiteSpace(source[at]) &&
                                    listed.size() < tavrix::kMissionNameMax;
             at += step_) {
          listed.push_back(static_cast<char>(source[at]));
        }
        report(name, tavrix::format("mission %s is listed twice", shown(listed).c_str()),
               "list-twice");
      } else if (said.find("Too many entries") != std::string::npos) {
        // Every name past the limit stops the list again, one per round. Only the first is
        // reported; the others are just blanked until the list fits.
        if (!full) {
          report(name,
                 tavrix::format("more than %zu missions in the list of mission text keys",
                                tavrix::kMissionSlots - 1),
                 "list-full");
        }
        full = true;
      } else {
        report(name,
               tavrix::format("a mission name in the list is longer than %zu characters",
                              tavrix::kMissionNameMax),
               "list-name-long");
      }
      // The copy is made once and kept over the rounds, so names wiped out earlier stay out. From
      // here on `source` looks into the copy, which must not be resized while it is in use.
      if (blanked.empty()) blanked.assign(source.begin(), source.end());
      blankName(blanked, name);
      source = blanked;
    }
  }
}

// Reads the body in as many rounds as there are stops. `base_` is the character where the round
// began, and the reader counts its places from there. A round ends with a normal return, or with a
// stop from which reportBodyStop names the place to go on.
void SourceChecker::readBody(std::span<const std::uint8_t> body) {
  body_.emplace(body, checked_.wide);
  tavrix::SourceReader reader(diagnostics_, blocks_, translator_, tilde_);
  reader.setListener(this);
  base_ = 0;
  // Every read takes the same copy of the body: one that goes on after a stop starts at or behind
  // the place where the stop came, and the texts filed so far lie before that place.
  std::optional<std::reference_wrapper<tavrix::TextBuffer>> buffer;
  std::size_t stopped = 0;  // the character where the last read stopped
  for (;;) {
    console_.str("");
    const std::size_t start = std::min(base_ * step_, body.size());
    try {
      // The answers of reportBodyStop lie at the stop or behind it, so the copy is taken in the
      // first round only. Were one to lie before it, a fresh copy would be taken.
      if (!buffer || base_ < stopped) buffer = reader.adoptCopy(body, checked_.wide);
      reader.readOn(*buffer, start, checked_.wide);
      checked_.bodyBytesKept = blocks_.bufferBytes();
      return;
    } catch (const Stop&) {
      checked_.bodyBytesKept = blocks_.bufferBytes();
      // The reader's place is relative to this round; adding `base_` makes it a character of the
      // whole body, to be compared with the next `base_`.
      stopped = base_ + reader.place().character;
      const std::size_t restSize = BodyCharacters(body.subspan(start), checked_.wide).size();
      // Must come before reportBodyStop, which takes the last entry as the one that stopped: for
      // an open "~" it searches from that entry's text. It also marks the entry before a report
      // can end the check. A stop at the very end refuses nothing here.
      if (reader.place().character < restSize) refuseEntry(reader.place());
      const std::optional<std::size_t> next = reportBodyStop(reader.place(), restSize);
      if (!next) return;
      // The next entry is read as if the broken one had ended here: outside any token.
      tilde_ = tavrix::TildeState{};
      base_ = *next;
    }
  }
}

// Tildes open and close in turn, and those inside comments do not count. In "~r~ a ~b" the marks
// at 0 and 2 pair up and the one at 6 is left open.
std::size_t SourceChecker::unmatchedTilde(std::size_t from, std::size_t to) const {
  std::optional<std::size_t> open;
  bool inComment = false;
  for (std::size_t i = from; i < to && i < body_->size(); ++i) {
    const char16_t c = (*body_)[i];
    if (inComment) {
      inComment = c != u'}';
    } else if (c == u'{') {
      inComment = true;
    } else if (c == u'~') {
      open = open ? std::nullopt : std::optional<std::size_t>(i);
    }
  }
  return open.value_or(to);
}

std::optional<std::size_t> SourceChecker::reportBodyStop(const tavrix::ReaderPlace& place,
                                                         std::size_t restSize) {
  const std::string said = console_.str();
  const std::size_t at = base_ + place.character;  // a character of the whole body
  const bool atEnd = place.character >= restSize;
  // Where reading goes on when the character at the stop is to be skipped; none at the end of the
  // body, where nothing is left.
  const std::optional<std::size_t> after =
      atEnd ? std::nullopt : std::optional<std::size_t>(at + 1);
  const std::optional<int> number = errorNumber(said);
  if (!number) {
    // This stop prints no error number, so it is known by its wording.
    if (said.find("Unknown character") != std::string::npos && !atEnd) {
      const auto byte = static_cast<unsigned>((*body_)[at]);
      report(byteAt(at),
             tavrix::format(
                 "byte 0x%02X (%u) has no character in the %s: the font cannot show it", byte, byte,
                 options_.russian ? "Cyrillic map (Windows-1251)" : "Latin map (Windows-1252)"),
             "unknown-character");
      sweepUnknownCharacters(at + 1);
      return after;
    }
    std::string line = said.substr(0, said.find('\n'));
    report(byteAt(at), "tavrix stops here: " + line, "stop");
    return after;
  }
  const std::size_t keyStart = base_ + place.keyStart;
  switch (*number) {
    case 42:
      // keyStart is the first character of the key, so one less is the "[" itself.
      report(byteAt(keyStart - 1), "the key opened here has no \"]\"", numberedCode(42));
      // The search for "]" ran to the end of the body, so there is nothing to go on with. The same
      // holds for an open comment.
      return std::nullopt;
    case 66:
      report(byteAt(base_ + place.commentStart), "the comment opened here has no \"}\"",
             numberedCode(66));
      return std::nullopt;
    case 78: {
      // The search begins at the text of the last entry, which refuseEntry has seen to. Without
      // any entry the range is empty and the stop's own place is shown.
      const std::size_t from =
          checked_.entries.empty() ? at : characterOf(checked_.entries.back().textByte);
      report(byteAt(unmatchedTilde(from, at)),
             "\"~\" without its partner: the token opened here is not closed in its text",
             numberedCode(78));
      if (atEnd) return std::nullopt;
      return at;  // the "[" begins the next key
    }
    case 61:
    case 62:
    case 63:
    case 71:
    case 72:
    case 88:
      reportFilingStop(*number, at);
      return at;  // the "[" that completed the entry begins the next key
    case 64:
      report(byteAt(at),
             "\"[\" directly behind text: a text cannot hold \"[\", and a key must follow white "
             "space",
             numberedCode(64));
      return at;
    case 68:
      report(byteAt(at), "\"}\" outside a comment", numberedCode(68));
      return after;
    case 69: {
      report(byteAt(at), "\"{\" inside a comment: comments do not nest", numberedCode(69));
      // Going on behind the comment's "}" keeps that "}" from showing as a problem of its own.
      for (std::size_t i = at + 1; i < body_->size(); ++i) {
        if ((*body_)[i] == u'}') return i + 1;
      }
      // The comment is never closed: reading goes on directly behind the inner "{".
      return after;
    }
    case 79: {
      const char16_t c = (*body_)[at];
      report(byteAt(at),
             tavrix::format("key character %s: the keys of a UTF-16LE source are 8-bit characters",
                            unicodeName(c).c_str()),
             numberedCode(79));
      return after;
    }
    case 90:
      report(byteAt(at), "\"]\" inside a text", numberedCode(90));
      return after;
    case 91:
      report(byteAt(at), "white space inside a key", numberedCode(91));
      return after;
    default:
      // For a number without a case of its own, the first line that was printed is shown. Reading
      // ends, as it is not known where it could go on.
      report(byteAt(at),
             tavrix::format("tavrix stops here: %.*s", static_cast<int>(said.find('\n')),
                            said.c_str()),
             numberedCode(*number));
      return std::nullopt;
  }
}

// These stops come when a complete entry is filed, after entryRead has told of it, so the last
// entry is the one at fault. An empty list is still met with a plain message at the stop's place.
void SourceChecker::reportFilingStop(int number, std::size_t at) {
  if (checked_.entries.empty()) {
    report(byteAt(at), tavrix::format("tavrix stops here (error %d)", number),
           numberedCode(number));
    return;
  }
  CheckedEntry& entry = checked_.entries.back();
  entry.fate = EntryFate::refused;
  // The mission stands behind the name and its ":". For the key HELLO:INTRO at byte 100 that is
  // 100 + 6 = 106 in an 8-bit source and 100 + 12 = 112 in a wide one.
  const std::size_t missionByte = entry.keyByte + (entry.name.size() + 1) * step_;
  switch (number) {
    case 61:
      report(entry.keyByte,
             tavrix::format("key %s is longer than %zu characters", shown(entry.name).c_str(),
                            tavrix::kKeyMax),
             numberedCode(61));
      return;
    case 62:
    case 63: {
      const std::string block = blocks_.blockName();
      const std::string reported = std::to_string(number) + block;
      // Once a block is full, each further entry for it stops in the same way; one report per
      // number and block is enough, and it spares the error limit.
      if (std::find(capacityReported_.begin(), capacityReported_.end(), reported) !=
          capacityReported_.end()) {
        return;
      }
      capacityReported_.push_back(reported);
      // Any other block name is that of a mission.
      const bool mission = block != "main" && block != "AllText";
      if (number == 62) {
        const std::size_t capacity = block == "main"      ? tavrix::kMainKeys
                                     : block == "AllText" ? tavrix::kAllKeys
                                                          : tavrix::kMissionKeys;
        report(entry.keyByte,
               tavrix::format("too many keys in %s%s: at most %zu", mission ? "mission " : "",
                              block == "AllText" ? "the source" : shown(block).c_str(), capacity),
               numberedCode(62));
      } else {
        report(entry.keyByte,
               tavrix::format("too much text in %s%s: at most %zu units", mission ? "mission " : "",
                              shown(block).c_str(),
                              mission ? tavrix::kMissionUnits : tavrix::kMainUnits),
               numberedCode(63));
      }
      return;
    }
    case 71:
      report(missionByte,
             tavrix::format("mission name %s is longer than %zu characters",
                            shown(entry.mission).c_str(), tavrix::kMissionNameMax),
             numberedCode(71));
      return;
    case 72:
      report(missionByte,
             tavrix::format("mission %s is not in the list of mission text keys",
                            shown(entry.mission).c_str()),
             numberedCode(72));
      return;
    // Only 88 comes here, as the caller passes the six numbers 61, 62, 63, 71, 72 and 88.
    default:
      report(entry.textByte,
             tavrix::format("text of %zu characters: a text must stay below %zu", entry.text.size(),
                            tavrix::kLongestMax + 1),
             numberedCode(88));
      return;
  }
}

// Splits at the first ":": HELLO:INTRO gives the name HELLO and the mission INTRO, while a key
// without one keeps an empty mission. The text is left for the caller to fill in.
CheckedEntry SourceChecker::entryOf(std::string_view key, const tavrix::ReaderPlace& place) const {
  CheckedEntry entry;
  entry.key = key;
  std::string_view name = key;
  if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
    entry.mission = name.substr(colon + 1);
    name = name.substr(0, colon);
  }
  // The name ends at a zero byte if it has one. Otherwise find() answers npos, and the smaller
  // value is the whole length.
  entry.name = name.substr(0, std::min(name.find('\0'), name.size()));
  entry.keyByte = byteOf(place.keyStart);
  // A text start that does not lie behind the key's start belongs to no text of this key, so the
  // key's own place is used instead.
  entry.textByte = place.textStart > place.keyStart ? byteOf(place.textStart) : entry.keyByte;
  return entry;
}

// Called by the reader for each entry it has completed, before the entry is filed. The fate set
// here is provisional: a stop while filing turns it into refused.
void SourceChecker::entryRead(std::string_view key, std::u16string_view text,
                              const tavrix::ReaderPlace& place, bool last) {
  CheckedEntry entry = entryOf(key, place);
  entry.text = text;
  if (text.empty()) entry.textByte = entry.keyByte;
  // `last` is asked first, because the last entry is not compiled whether it has a text or not.
  entry.fate = last ? EntryFate::last : text.empty() ? EntryFate::empty : EntryFate::filed;
  checked_.entries.push_back(std::move(entry));
  if (checked_.wide) reportNewMissingCharacters(place);
}

void SourceChecker::refuseEntry(const tavrix::ReaderPlace& place) {
  // Stopped before any key of this read, or inside a key: no entry to speak of.
  if (place.keyStart == 0) return;
  // The key is read again from the body, as the listener may not have been told of it. Reaching
  // the stop before a "]", or meeting a character that a key cannot hold, means that there is no
  // complete key to add.
  std::string key;
  for (std::size_t i = place.keyStart;; ++i) {
    if (i >= place.character) return;
    const char16_t c = (*body_)[base_ + i];
    if (c == u']') break;
    if (isWhiteSpace(c) || c > 0xFF) return;
    key.push_back(static_cast<char>(c));
  }
  // The entry that the "[" of the stop completed was told already; any other is added, so that
  // the comparison neither misses its key nor compares its text.
  if (!checked_.entries.empty() && checked_.entries.back().keyByte == byteOf(place.keyStart)) {
    checked_.entries.back().fate = EntryFate::refused;
    return;
  }
  CheckedEntry entry = entryOf(key, place);
  entry.fate = EntryFate::refused;
  checked_.entries.push_back(std::move(entry));
}

// The translator's list grows while texts are read. What was added since the last call comes from
// the entry just read, so the search for its place covers this entry alone, and each character is
// reported once for the whole source.
void SourceChecker::reportNewMissingCharacters(const tavrix::ReaderPlace& place) {
  const auto& missing = translator_.missingCharacters();
  if (!missing || !options_.metricsPath) return;
  const std::vector<char16_t>& characters = missing->characters();
  for (; missingSeen_ < characters.size(); ++missingSeen_) {
    const char16_t c = characters[missingSeen_];
    // Where the text first uses it; the text's start when it is not found there.
    std::size_t at = place.textStart;
    for (std::size_t i = place.textStart; i < place.character; ++i) {
      if ((*body_)[base_ + i] == c) {
        at = i;
        break;
      }
    }
    report(byteOf(at),
           tavrix::format("character %s is not in the metrics file: the font shows a blank",
                          unicodeName(c).c_str()),
           "font");
  }
}

void SourceChecker::sweepUnknownCharacters(std::size_t from) {
  // Reading goes on at `from` and skips what is left of the text up to the next key, so the other
  // characters of this text that the map lacks are named here.
  bool inComment = false;
  for (std::size_t i = from; i < body_->size(); ++i) {
    const char16_t c = (*body_)[i];
    if (inComment) {
      // A "{" inside a comment, and below a "[" or a "}" outside one, are left to the next read,
      // which stops there or begins a key. Sweeping past them could name the same character twice.
      if (c == u'{') return;
      inComment = c != u'}';
      continue;
    }
    if (c == u'[' || c == u'}') return;
    if (c == u'{') {
      inComment = true;
    } else if (c >= 0x80 && c <= 0xFF && !inMap_[c - 0x80]) {
      // Only bytes from 0x80 up reach this, so the table index is never negative.
      const auto byte = static_cast<unsigned>(c);
      report(byteAt(i),
             tavrix::format(
                 "byte 0x%02X (%u) has no character in the %s: the font cannot show it", byte, byte,
                 options_.russian ? "Cyrillic map (Windows-1251)" : "Latin map (Windows-1252)"),
             "unknown-character");
    }
  }
}

// Looks at the source as a whole, which needs all entries and their final fates. The first pass
// files the names in firstOfName, and the second looks up the dropped entries there, so the two
// cannot change places.
void SourceChecker::checkEntries() {
  const std::vector<CheckedEntry>& entries = checked_.entries;
  auto placeOf = [&](const CheckedEntry& entry) {
    const LineColumn place = checked_.places->at(entry.keyByte);
    return tavrix::format("%zu:%zu", place.line, place.column);
  };

  // Keys that tavrix's sort stops on: equal keys (case aside) anywhere in the source, and with
  // hashes also different keys of one hash.
  std::unordered_map<std::uint32_t, std::size_t> firstOfHash;
  std::unordered_map<std::string, std::size_t> firstOfName;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CheckedEntry& entry = entries[i];
    // Empty, last and refused entries are not compiled, so they cannot clash with another key
    // here.
    if (entry.fate != EntryFate::filed) continue;
    const std::string upper = upperCased(entry.name);
    // try_emplace keeps the first entry of a name, so a third use also points back to the first
    // one and not to the second.
    const auto [named, newName] = firstOfName.try_emplace(upper, i);
    const int number = options_.hashKeys ? 89 : 65;
    if (!newName) {
      report(entry.keyByte,
             tavrix::format("key %s is used twice: first at %s", shown(entry.name).c_str(),
                            placeOf(entries[named->second]).c_str()),
             numberedCode(number));
      // An equal key has an equal hash; going on here keeps it from being reported a second time
      // as a clash of hashes.
      continue;
    }
    if (!options_.hashKeys) continue;
    const auto [hashed, newHash] = firstOfHash.try_emplace(tavrix::keyHash(entry.name), i);
    if (!newHash) {
      const CheckedEntry& first = entries[hashed->second];
      report(entry.keyByte,
             tavrix::format("keys %s and %s (at %s) have the same hash: change one character of "
                            "one of them",
                            shown(entry.name).c_str(), shown(first.name).c_str(),
                            placeOf(first).c_str()),
             numberedCode(89));
    }
  }

  // What tavrix leaves out without a word.
  for (const CheckedEntry& entry : entries) {
    // Refused entries have had their report when reading stopped.
    if (entry.fate != EntryFate::empty && entry.fate != EntryFate::last) continue;
    const auto kept = firstOfName.find(upperCased(entry.name));
    // The duplicate is asked first, since the text is then present under another entry, and "left
    // out" alone would mislead. The lookup finds a filed entry even when it stands later in the
    // source.
    if (kept != firstOfName.end()) {
      report(entry.keyByte,
             tavrix::format("key %s is used twice: this one is not compiled, the one at %s is",
                            shown(entry.name).c_str(), placeOf(entries[kept->second]).c_str()),
             "dropped-duplicate");
    } else if (entry.fate == EntryFate::empty) {
      report(entry.keyByte,
             tavrix::format("key %s has no text and is left out", shown(entry.name).c_str()),
             "empty-text");
    } else if (!entry.text.empty()) {
      report(entry.keyByte,
             tavrix::format("the text of the last key, %s, is never compiled: end the source "
                            "with a closing key such as [END]",
                            shown(entry.name).c_str()),
             "last-entry");
    }
    // Filed keys need no such test: an unlisted mission stops the reader with error 72. These
    // entries are not filed, so the name is looked up here.
    if (!entry.mission.empty() && !blocks_.missions().find(entry.mission)) {
      report(entry.keyByte + (entry.name.size() + 1) * step_,
             tavrix::format("mission %s is not in the list of mission text keys (this key is "
                            "not compiled, so tavrix says nothing)",
                            shown(entry.mission).c_str()),
             "unlisted-mission");
    }
  }

  // A listed mission without keys stops tavrix when it lays out the file.
  std::vector<std::size_t> keysOfMission(checked_.missions.size(), 0);
  bool mainHasText = false;
  // Only filed entries count: a mission whose keys are all empty, refused or last is reported as
  // having none.
  for (const CheckedEntry& entry : entries) {
    if (entry.fate != EntryFate::filed) continue;
    if (entry.mission.empty()) {
      mainHasText = true;
    } else if (const auto slot = blocks_.missions().find(entry.mission);
               slot && *slot < keysOfMission.size()) {
      ++keysOfMission[*slot];
    }
  }
  for (std::size_t i = 0; i < checked_.missions.size(); ++i) {
    if (keysOfMission[i] > 0) continue;
    report(checked_.missions[i].byte,
           tavrix::format("mission %s has no key: give it texts or remove it from the list",
                          shown(checked_.missions[i].name).c_str()),
           "mission-empty");
  }
  if (options_.wideOutput && !mainHasText) {
    report(checked_.wide ? 2 : 0,
           "with 2-byte units (-bytes 2) the main block needs a text, but every key here is in a "
           "mission",
           numberedCode(10));
  }

  // 1-byte units keep only the low byte of a font code.
  if (!options_.wideOutput && checked_.wide) {
    // Only the first such unit is reported, and the loops end there: the remedy is one option for
    // the whole run, so more findings would say nothing new.
    for (const CheckedEntry& entry : entries) {
      if (entry.fate != EntryFate::filed) continue;
      const auto wide =
          std::find_if(entry.text.begin(), entry.text.end(), [](char16_t u) { return u > 0xFF; });
      if (wide == entry.text.end()) continue;
      report(byteOfTextUnit(*checked_.places, entry.textByte,
                            static_cast<std::size_t>(wide - entry.text.begin())),
             tavrix::format("font code %u does not fit in 1-byte text units: compile with "
                            "-bytes 2",
                            static_cast<unsigned>(*wide)),
             "units");
      break;
    }
  }
}

}  // namespace

Finding CheckedSource::findingAt(std::size_t byte, std::string message, std::string code) const {
  // Worked out before the code is moved away; in a single call the order of the arguments would
  // not be fixed.
  const Severity severity = defaultSeverity(code);
  return findingAt(byte, std::move(message), std::move(code), severity);
}

Finding CheckedSource::findingAt(std::size_t byte, std::string message, std::string code,
                                 Severity severity) const {
  Finding finding;
  finding.file = path;
  if (places) {
    const LineColumn place = places->at(byte);
    finding.line = place.line;
    finding.column = place.column;
  }
  finding.severity = severity;
  finding.message = std::move(message);
  finding.code = std::move(code);
  return finding;
}

// Reads and checks one file. An unreadable one comes back with `readable` false and no finding,
// and the caller has to ask for that. The bytes end up in `places`, which the checker's spans look
// into, so `places` must stay as it is while the check runs.
CheckedSource checkSource(const std::string& path, const CheckOptions& options) {
  CheckedSource checked;
  checked.path = path;
  std::optional<std::string> text = tavrix::readFileBytes(path);
  if (!text) return checked;
  checked.readable = true;
  std::vector<std::uint8_t> source(text->begin(), text->end());
  // Frees the first copy of the file before the check makes copies of its own.
  text.reset();
  // The bytes FF FE at the start are the UTF-16LE byte-order mark. A file without them is read as
  // 8-bit, whatever the options say.
  checked.wide = source.size() >= 2 && source[0] == 0xFF && source[1] == 0xFE;
  checked.places.emplace(std::move(source), checked.wide);
  checked.codePage = options.russian ? CodePage::windows1251 : CodePage::windows1252;
  if (checked.places->bytes().empty()) {
    checked.findings.push_back(checked.findingAt(0, "the file is empty", numberedCode(4)));
    return checked;
  }
  SourceChecker checker(checked, options);
  checker.check(checked.places->bytes());
  return checked;
}

// None when the metrics file can be used. The parser tells which kind of fault there is but not
// where, so the words are read a second time until the one that fits the fault is met.
std::optional<Finding> checkMetrics(const std::string& path) {
  const std::optional<std::string> text = tavrix::readFileBytes(path);
  CheckedSource metrics;
  metrics.path = path;
  if (!text) {
    return metrics.findingAt(0, "cannot open the metrics file", numberedCode(73));
  }
  const tavrix::MetricsFile parsed = tavrix::parseMetrics(*text);
  if (parsed.fault == tavrix::MetricsFault::none) return std::nullopt;
  metrics.places.emplace(std::vector<std::uint8_t>(text->begin(), text->end()), false);

  // The word at fault, found again by reading the words as tavrix does.
  std::size_t position = 0;
  std::size_t index = 0;
  // Stays at the end of the file when no word fits the fault, as when the last record is cut
  // short.
  std::size_t faultAt = text->size();
  // Three words at the head, then five for each whole record: with two records read the fault lies
  // at word 13 or later, counted from 0. An earlier word that is no number, as in the head, is
  // thus not blamed.
  const std::size_t recordWords = 3 + 5 * parsed.records.size();
  while (const std::optional<std::string_view> word = tavrix::readWord(*text, position)) {
    // readWord leaves the position behind the word, so its start is one word length back.
    const std::size_t start = position - word->size();
    bool atFault = false;
    switch (parsed.fault) {
      case tavrix::MetricsFault::noMagic:
        atFault = index == 0;
        break;
      case tavrix::MetricsFault::notFive:
        atFault = index == 2;
        break;
      case tavrix::MetricsFault::notANumber:
        atFault = index >= recordWords && !tavrix::isNumberWord(*word);
        break;
      case tavrix::MetricsFault::wordTooLong:
        atFault = word->size() > tavrix::kMetricsWordMax;
        break;
      case tavrix::MetricsFault::tooManyRecords:
        // The first word behind the last record allowed.
        atFault = index == 3 + 5 * tavrix::kMetricsRecords;
        break;
      case tavrix::MetricsFault::none:
        break;
    }
    if (atFault) {
      faultAt = start;
      break;
    }
    ++index;
  }
  // The file's places end here, so its one finding takes its line and caret along.
  Finding fault = [&] {
    switch (parsed.fault) {
      case tavrix::MetricsFault::noMagic:
        return metrics.findingAt(faultAt, "a metrics file begins with the word METRICS1",
                                 numberedCode(74));
      case tavrix::MetricsFault::notFive:
        return metrics.findingAt(faultAt, "the third word of a metrics file is 5",
                                 numberedCode(75));
      case tavrix::MetricsFault::notANumber:
        // The same fault covers two cases: a place at the end means that words are missing, any
        // other that a word is no number.
        return metrics.findingAt(faultAt,
                                 faultAt == text->size()
                                     ? "the metrics file ends inside a record of five numbers"
                                     : "a record of the metrics file holds something else than a "
                                       "number",
                                 numberedCode(76));
      case tavrix::MetricsFault::wordTooLong:
        return metrics.findingAt(
            faultAt,
            tavrix::format("a word of the metrics file is longer than %zu characters",
                           tavrix::kMetricsWordMax),
            "metrics-word");
      // Only too many records are left here, since a file without a fault has returned above.
      default:
        return metrics.findingAt(
            faultAt,
            tavrix::format("the metrics file has more than %zu records", tavrix::kMetricsRecords),
            "metrics-full");
    }
  }();
  fault.excerpt = excerptOf(*metrics.places, {fault.line, fault.column}, metrics.codePage);
  return fault;
}

}  // namespace tavcheck
