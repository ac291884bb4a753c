/*
 * Scans the command-line words for a help or version request and writes the answer, its result
 * telling the caller whether there was one.
 */
#include "info_request.h"

#include <ostream>

#include "version.h"

namespace tavrix {

InfoRequest infoRequest(std::span<const std::string> words) {
  for (const std::string& word : words) {
    // Later words are left unread, so "-- --help" asks for nothing.
    if (word == "--") break;
    if (word == "--help") return InfoRequest::help;
    if (word == "--version") return InfoRequest::version;
  }
  return InfoRequest::none;
}

std::string versionLine(std::string_view program) {
  std::string line(program);
  line += ' ';
  line += kVersion;
  line += '\n';
  return line;
}

bool answerInfoRequest(std::span<const std::string> words, std::string_view program,
                       std::string (*helpText)(), std::ostream& out) {
  switch (infoRequest(words)) {
    case InfoRequest::help:
      // The help text is built only when asked for, and flushed at once.
      out << helpText() << std::flush;
      return true;
    case InfoRequest::version:
      out << versionLine(program) << std::flush;
      return true;
    case InfoRequest::none:
      break;
  }
  return false;
}

}  // namespace tavrix
