/*
 * Turns declared names and texts into the forms that the writers put into C++, Java and comments,
 * and decides which names can stand in both languages as they are. The functions depend on their
 * arguments and on the fixed table of reserved words, and keep no state between calls. They work
 * byte by byte, which suits the plain names and printable ASCII that the declarations are held to.
 */
#include "generator/names.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace sdkui::generator {
namespace {

// The words of C++20 and Java that cannot name a member; those with '_' are left out, as a plain
// name has none.
constexpr std::string_view kReserved[] = {
    "abstract",  "alignas",    "alignof",   "and",       "asm",        "assert",       "auto",
    "bitand",    "bitor",      "bool",      "boolean",   "break",      "byte",         "case",
    "catch",     "char",       "class",     "compl",     "concept",    "const",        "consteval",
    "constexpr", "constinit",  "continue",  "decltype",  "default",    "delete",       "do",
    "double",    "else",       "enum",      "explicit",  "export",     "extends",      "extern",
    "false",     "final",      "finally",   "float",     "for",        "friend",       "goto",
    "if",        "implements", "import",    "inline",    "instanceof", "int",          "interface",
    "long",      "mutable",    "namespace", "native",    "new",        "noexcept",     "not",
    "null",      "nullptr",    "operator",  "or",        "package",    "private",      "protected",
    "public",    "register",   "requires",  "return",    "short",      "signed",       "sizeof",
    "static",    "strictfp",   "struct",    "super",     "switch",     "synchronized", "template",
    "this",      "throw",      "throws",    "transient", "true",       "try",          "typedef",
    "typeid",    "typename",   "union",     "unsigned",  "using",      "virtual",      "void",
    "volatile"};

}  // namespace

// Puts '_' before each capital but one in the first place, so neighbouring capitals are parted
// too: "ABTest" gives "a_b_test". main compares the result with the folder names, and the field
// files are named by it.
std::string snakeCase(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    // The character functions of <cctype> are undefined for negative values, which a plain char
    // can have; hence the cast, here and below.
    const auto c = static_cast<unsigned char>(name[i]);
    if (std::isupper(c) != 0) {
      if (i > 0) out += '_';
      out += static_cast<char>(std::tolower(c));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string capitalised(std::string_view name) {
  std::string out(name);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string upperCase(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Lower case and digits alone also mean that names differing in case cannot both be declared, so
// capitalised() and upperCase() do not make two plain names the same. The test for empty comes
// first because name[0] is read next.
bool isPlainName(std::string_view name) {
  if (name.empty() || std::islower(static_cast<unsigned char>(name[0])) == 0) return false;
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::islower(u) != 0 || std::isdigit(u) != 0;
  });
  return plain &&
         std::find(std::begin(kReserved), std::end(kReserved), name) == std::end(kReserved);
}

bool isPrintableAscii(std::string_view text) {
  // From the space to '~'; tabs and line ends are refused. Bytes from 0x80 up fail whether char is
  // signed or not: as negative numbers they are below 0x20, otherwise they are above 0x7f.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// The result is read as a string literal by both C++ and Java. Quotes and backslashes are the two
// characters escaped, so the text has to be printable ASCII; a line end would go through as it is
// and break the literal.
std::string literal(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string listBound(const StateKey& key) {
  if (key.use != KeyUse::kList) return {};
  return " The first " + std::to_string(key.mostItems) + " identifiers are taken.";
}

// The value a key starts with, in the words of the documentation. A text is shown in quotes, so an
// empty one appears as "" and not as a gap.
std::string initialText(const StateKey& key) {
  if (key.type == KeyType::kFlag) return key.flagDefault ? "true" : "false";
  if (key.use == KeyUse::kList) return "no identifiers";
  return "\"" + std::string(key.textDefault) + "\"";
}

std::vector<std::string> wrapped(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  // Takes one word at a time. Spaces in a row give empty words, which are skipped, so they come
  // out as a single space.
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    // The 1 is the space that would join the word to the line. An empty line takes any word,
    // however long, so no empty line is pushed before a long one.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is emptied before the next line is
      // built in it.
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  // Adds the last line, which no later word pushed out. A text that is empty or all spaces gives
  // no lines.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace sdkui::generator
