/*
 * Builds the JSON document by hand as one string, with the members in a fixed order. jsonDocument
 * goes through the sources, the findings and the unreadable names of the run, and passes their
 * texts through jsonString, so that a quote, a line feed or a stray 8-bit byte cannot break the
 * document. jsonString asks sequenceLength about each byte from 0x80 up and either copies a whole
 * sequence or replaces one byte.
 */
#include "json_output.h"

#include <cstdint>
#include <cstdio>

namespace tavcheck {
namespace {

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  std::uint32_t least = 0;
  std::uint32_t code = 0;
  // The leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only codes
  // beyond U+10FFFF, so they match no branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // Written as a subtraction because `at` is always inside the text; a sequence cut off by the end
  // of the text is refused before its bytes are read.
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // `least` refuses overlong forms: E0 80 80 decodes to 0, below 0x800. ED A0 80 decodes to
  // 0xD800, a surrogate, which UTF-8 may not hold.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::string number(std::size_t value) { return std::to_string(value); }

}  // namespace

std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c == '\n') {
      json += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      json += escape;
    } else if (c < 0x80) {
      json += static_cast<char>(c);
    } else if (const std::size_t length = sequenceLength(text, i); length > 0) {
      json.append(text.substr(i, length));
      i += length;
      continue;
    } else {
      // One byte is replaced at a time: E2 82 before a quote gives two U+FFFD, and the quote is
      // still seen and escaped.
      json += "\\ufffd";
    }
    ++i;
  }
  return json + "\"";
}

std::string jsonDocument(const RunSummary& run) {
  std::string json = "{\n  \"sources\": [";
  for (std::size_t i = 0; i < run.sources.size(); ++i) {
    const SourceSummary& source = run.sources[i];
    const Statistics& statistics = source.statistics;
    json += i == 0 ? "\n" : ",\n";
    json += "    {\"file\": " + jsonString(source.file) +
            ", \"form\": " + jsonString(source.wide ? "UTF-16LE" : "8-bit") +
            ", \"keys\": " + number(statistics.keys) +
            ", \"missions\": " + number(statistics.missions) +
            ", \"characters\": " + number(statistics.characters) + ", \"longest\": ";
    // A source without keys has no longest one, so the member is null instead of an object with an
    // empty key.
    if (statistics.keys > 0) {
      json += "{\"key\": " + jsonString(statistics.longestKey) +
              ", \"characters\": " + number(statistics.longest) + "}";
    } else {
      json += "null";
    }
    // These two members are left out altogether when the statistics hold no count of translated
    // keys.
    if (statistics.translated) {
      json += ", \"translated\": " + number(*statistics.translated) +
              ", \"referenceKeys\": " + number(statistics.referenceKeys);
    }
    json += ", \"errors\": " + number(source.errors) +
            ", \"warnings\": " + number(source.warnings) + "}";
  }
  json += run.sources.empty() ? "],\n" : "\n  ],\n";
  json += "  \"findings\": [";
  for (std::size_t i = 0; i < run.findings.size(); ++i) {
    const Finding& finding = run.findings[i];
    json += i == 0 ? "\n" : ",\n";
    json += "    {\"file\": " + jsonString(finding.file) + ", \"line\": " + number(finding.line) +
            ", \"column\": " + number(finding.column) +
            ", \"severity\": " + jsonString(severityName(finding.severity)) +
            ", \"code\": " + jsonString(finding.code) +
            ", \"message\": " + jsonString(finding.message) + "}";
  }
  json += run.findings.empty() ? "],\n" : "\n  ],\n";
  json += "  \"unreadable\": [";
  for (std::size_t i = 0; i < run.unreadable.size(); ++i) {
    if (i > 0) json += ", ";
    json += jsonString(run.unreadable[i]);
  }
  json += "],\n  \"errors\": " + number(run.errors) + ",\n  \"warnings\": " + number(run.warnings) +
          ",\n  \"status\": " + std::to_string(run.status) + "\n}\n";
  return json;
}

}  // namespace tavcheck
