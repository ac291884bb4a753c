// The benchmark's text sources: deterministic 8-bit and UTF-16LE sources of a chosen shape, each
// written together with a twin for GNU msgfmt (a ".po" file holding the same number of strings of
// the same lengths), and the metrics file that the 16-bit sources are compiled with.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace bench {

enum class Form { bytes, wide };

// What a source holds: keys in the main block, missions, keys spread evenly over the missions,
// and the length range of the texts in characters (main texts always 40 to 80).
struct SourceShape {
  Form form = Form::bytes;
  std::size_t mainKeys = 0;
  std::size_t missions = 0;
  std::size_t missionKeys = 0;  // over all missions
  std::size_t missionTextMin = 40;
  std::size_t missionTextMax = 73;
  std::size_t keys() const { return mainKeys + missionKeys; }
};

// The key limit of a compile: 12000 keys in the main block, 549 missions, 77500 keys in all; with
// the default text lengths an 8-bit source of about 6.1 MB. `share` (1, 1/2, 1/4, ...) scales the
// keys and the missions alike.
SourceShape keyLimitShape(Form form, double share = 1.0);

// The key limit with mission texts long enough that an 8-bit source comes near `megabytes` (the
// longest texts stay well inside a text's limit of 2047 units and a mission's 98304).
SourceShape sizedShape(Form form, double megabytes);

struct WrittenSource {
  std::size_t sourceBytes = 0;
  std::size_t poBytes = 0;
};

// Writes the source to `source` and its msgfmt twin to `po`; nothing when a write failed. The
// source has a list of the missions, CR LF lines, a comment behind one text in ten, now and then
// a "~n~" token, and one accented letter per text (8-bit); the 16-bit texts are kana and
// ideographs of the metrics file.
std::optional<WrittenSource> writeSource(const SourceShape& shape,
                                         const std::filesystem::path& source,
                                         const std::filesystem::path& po);

// The metrics file of the 16-bit sources: 2000 glyphs, printable ASCII first.
std::string metricsFile();

}  // namespace bench
