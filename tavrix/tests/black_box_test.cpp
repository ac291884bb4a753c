// Runs the built program once per folder in cases/, in a fresh temporary folder, and compares
// what it leaves behind with the folder's expected files byte for byte.
//
// A case folder holds:
//   args      the words after the program name, one per line
//   status    the expected exit status
//   input/    files copied into the run folder first (subfolders too)
//   expected/ files the run must leave, compared byte for byte; "log" without its time stamps
//   console   (optional) the expected standard output
//   console.windows (optional) the same on Windows, where it says more than its line ends differ
//   absent    (optional) paths, one per line, that the run must not create
//
// The expected files hold the bytes of a Linux run; on Windows, the console, the log and the text
// reports are compared with their lines ended by CR LF, the files with explicit line ends (the
// range files, the merged source) and the compiled files as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "child_program.h"
#include "test_platform.h"

namespace {

namespace fs = std::filesystem;
using tavrix::test_support::inTextMode;
using tavrix::test_support::kWindows;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> readLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(readFile(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The reports that a run writes in text mode, with the system's line ends.
bool isTextReport(const fs::path& relative) {
  const std::string name = relative.filename().string();
  return relative.extension() == ".alp" || name == "block_sizes.txt" ||
         name == "longest_strings.txt" || name == "log";
}

// The log without the "------ <time> ------" line each run starts with, its lines ended as read.
std::string withoutTimeStamps(const std::string& log) {
  std::string kept;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    const std::string_view text =
        std::string_view(line).substr(0, line.ends_with('\r') ? line.size() - 1 : line.size());
    const bool stamp = text.starts_with("------ ") && text.ends_with(" ------");
    if (!stamp) kept += line + "\n";
  }
  return kept;
}

// Printable for a failure message: bytes outside ASCII as \xNN.
std::string visible(const std::string& bytes) {
  std::string shown;
  for (unsigned char c : bytes) {
    if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
      shown += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      shown += escape;
    }
  }
  return shown;
}

// Empty when equal; otherwise where the two first differ, with a little of each around it.
std::string difference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return "";
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t from = at < 16 ? 0 : at - 16;
  return "sizes " + std::to_string(actual.size()) + " (written) and " +
         std::to_string(expected.size()) + " (expected), first difference at byte " +
         std::to_string(at) + "\n written: " + visible(actual.substr(from, 48)) +
         "\nexpected: " + visible(expected.substr(from, 48));
}

// The file is in its folder under exactly this name: a Windows folder finds "Story.wlt" for
// "story.wlt" as well.
bool isListed(const fs::path& path) {
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), missing)) {
    if (entry.path().filename() == path.filename()) return true;
  }
  return false;
}

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(TAVRIX_CASES_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class BlackBoxTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::random_device random;
    root_ =
        fs::temp_directory_path() / ("tavrix_case_" + GetParam() + "_" + std::to_string(random()));
    fs::create_directories(root_ / "run");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(root_);
  }

  fs::path root_;
};

TEST_P(BlackBoxTest, LeavesExpectedFiles) {
  const fs::path caseDir = fs::path(TAVRIX_CASES_DIR) / GetParam();
  const fs::path runDir = root_ / "run";
  SCOPED_TRACE("run folder " + runDir.string() + " (kept when the case fails)");
  if (fs::exists(caseDir / "input")) {
    fs::copy(caseDir / "input", runDir, fs::copy_options::recursive);
  }

  const std::vector<std::string> words = readLines(caseDir / "args");
  const std::string consolePath = (root_ / "console").string();
  const int status = tavrix::test_support::runProgram(TAVRIX_PROGRAM, words, runDir.string(),
                                                      consolePath, consolePath);
  const std::string console = readFile(root_ / "console");
  const int expectedStatus = std::stoi(readFile(caseDir / "status"));
  // A stop's status -1 shows as 255 where a status is 8 bits.
  EXPECT_EQ(status, expectedStatus == 255 ? tavrix::test_support::kStopStatusSeen : expectedStatus)
      << visible(console);

  if (kWindows && fs::exists(caseDir / "console.windows")) {
    EXPECT_EQ(difference(console, inTextMode(readFile(caseDir / "console.windows"))), "")
        << "in the console output";
  } else if (fs::exists(caseDir / "console")) {
    EXPECT_EQ(difference(console, inTextMode(readFile(caseDir / "console"))), "")
        << "in the console output";
  }

  const fs::path expectedDir = caseDir / "expected";
  if (fs::exists(expectedDir)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(expectedDir)) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), expectedDir);
      const fs::path produced = runDir / relative;
      ASSERT_TRUE(fs::exists(produced)) << relative << " was not written";
      std::string expected = readFile(entry.path());
      if (isTextReport(relative)) expected = inTextMode(expected);
      std::string actual = readFile(produced);
      if (relative == "log") actual = withoutTimeStamps(actual);
      EXPECT_EQ(difference(actual, expected), "") << "in " << relative;
    }
  }

  if (fs::exists(caseDir / "absent")) {
    for (const std::string& path : readLines(caseDir / "absent")) {
      EXPECT_FALSE(isListed(runDir / path)) << path << " should not be written";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlackBoxTest, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
