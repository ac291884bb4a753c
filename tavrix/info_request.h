// "--help" and "--version" on the command line of tavrix and of the tools that ship with it. Both
// are looked for among the words before anything else, so that neither is ever taken as a file
// name, an option's value or a merge input: "tavrix --help" prints the help and writes no log.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tavrix {

enum class InfoRequest { none, help, version };

// The first of the exact words "--help" and "--version" among `words` (the words after the
// program name), up to a word "--"; none when neither stands there. Any other word, such as
// "-help" or "--HELP", is not one of them.
InfoRequest infoRequest(std::span<const std::string> words);

// "PROGRAM VERSION\n", the answer to "--version".
std::string versionLine(std::string_view program);

// Writes the answer to what `words` ask for on `out`: `helpText()` for "--help", the version line
// of `program` for "--version". False, with nothing written, when they ask for neither.
bool answerInfoRequest(std::span<const std::string> words, std::string_view program,
                       std::string (*helpText)(), std::ostream& out);

}  // namespace tavrix
