// The findings of a run as a SARIF 2.1.0 log, for code-scanning views: one run of the tool
// "tavcheck", every code as a rule with its default level, and each finding as a result with its
// rule, level, message and region (line and column, columns in UTF-16 units: a byte of an 8-bit
// source, a unit of a UTF-16LE one).
#pragma once

#include <string>
#include <string_view>

#include "json_output.h"

namespace tavcheck {

// How a system writes a file's name. A Windows name takes "\" as well as "/" between its folders,
// and an absolute one begins with a drive ("C:\texts") or a share ("\\server\share").
enum class PathForm { posix, windows };

// A file name as a URI reference: relative names stay relative, absolute ones become "file://"
// URIs ("/texts/ru.txt" is "file:///texts/ru.txt", "C:\texts\ru.txt" "file:///C:/texts/ru.txt");
// every byte outside the unreserved characters and "/" is percent-encoded. The first takes the
// name as this system writes it.
std::string uriOf(std::string_view path);
std::string uriOf(std::string_view path, PathForm form);

std::string sarifDocument(const RunSummary& run);

}  // namespace tavcheck
