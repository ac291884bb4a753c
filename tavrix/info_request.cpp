#include "info_request.h"

#include "version.h"

namespace tavrix {

InfoRequest infoRequest(std::span<const std::string> words) {
  for (const std::string& word : words) {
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

}  // namespace tavrix
