/*
 * Builds one line of text for the font the toolkit picks at each of three weights, reads such
 * lines back from a recorded list, and words the difference between two lists. Lists are compared
 * as plain text and in order, so the format that drawnFonts() builds is also that of the recorded
 * file: after a change to it, older lists no longer match.
 */
#include "drawn_fonts.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <cstdio>

namespace picture_check {

namespace {

// The weights of the screens' text styles.
constexpr int kWeights[] = {400, 600, 700};
constexpr size_t kMaxFontListBytes = 64 * 1024;
constexpr size_t kMaxLineBytes = 256;

// The font revision of the "head" table, a 16.16 fixed-point number after the table's version.
std::string revision(const QRawFont& font) {
  const QByteArray head = font.fontTable("head");
  if (head.size() < 8) return "?";
  const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(head[i])); };
  // The table is big-endian. Bytes 00 02 5E B8 give 155320, and 155320 / 65536 prints as "2.370".
  const uint32_t fixed = byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", fixed / 65536.0);
  return text;
}

}  // namespace

std::vector<std::string> drawnFonts() {
  std::vector<std::string> lines;
  for (int weight : kWeights) {
    QFont font = QGuiApplication::font();
    font.setWeight(static_cast<QFont::Weight>(weight));
    const QRawFont raw = QRawFont::fromFont(font);
    lines.push_back(std::to_string(weight) + " " + raw.familyName().toStdString() + " " +
                    raw.styleName().toStdString() + " " + revision(raw));
  }
  return lines;
}

std::optional<std::vector<std::string>> parseFontList(std::string_view text) {
  if (text.size() > kMaxFontListBytes) return std::nullopt;
  std::vector<std::string> lines;
  while (!text.empty()) {
    // Without a further newline `end` is npos: substr then takes all that is left, and the loop
    // ends after this line.
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Taken off before the length and blank checks, so a list with CRLF line ends gives the same
    // lines as one with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLineBytes) return std::nullopt;
    if (line.empty() || line.front() == '#') continue;
    lines.emplace_back(line);
  }
  return lines;
}

std::optional<std::string> fontMismatch(const std::vector<std::string>& recorded,
                                        const std::vector<std::string>& drawn) {
  if (recorded == drawn) return std::nullopt;
  std::string text = "the reference pictures were drawn with";
  for (const std::string& line : recorded) text += "\n    " + line;
  text += "\n  but this machine draws with";
  for (const std::string& line : drawn) text += "\n    " + line;
  return text;
}

}  // namespace picture_check
