// Small sources written to a temporary folder, and the findings of a check in a form that a table
// can hold: "LINE:COLUMN SEVERITY CODE".
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "codes.h"
#include "finding.h"
#include "source_check.h"

namespace tavcheck {

class Folder {
 public:
  Folder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("tavcheck_test_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  std::string path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A UTF-16LE source: the byte-order mark, then the units.
inline std::string utf16(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

inline std::string summary(const Finding& finding) {
  return std::to_string(finding.line) + ":" + std::to_string(finding.column) + " " +
         std::string(severityName(finding.severity)) + " " + finding.code;
}

// Every code a check gives is one of the table's.
inline std::vector<std::string> summaries(std::vector<Finding> findings) {
  sortByPlace(findings);
  std::vector<std::string> lines;
  for (const Finding& finding : findings) {
    EXPECT_NE(findCode(finding.code), nullptr) << finding.code;
    lines.push_back(summary(finding));
  }
  return lines;
}

}  // namespace tavcheck
