// The README's host examples are the files of examples/hosts word for word, and it shows every
// one of them, so that what a host team copies from the README is what the tests build and run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The README's code blocks that begin with the comment naming their file, by that file.
std::map<std::string, std::string> shownExamples(const std::string& readme) {
  static const std::regex named(R"(^(//|#|/\*) (examples/hosts/[^ :]+):)");
  std::map<std::string, std::string> shown;
  std::istringstream lines(readme);
  std::string line;
  std::optional<std::string> block;
  while (std::getline(lines, line)) {
    if (line.starts_with("```")) {
      if (!block) {
        block.emplace();
        continue;
      }
      std::smatch match;
      if (std::regex_search(*block, match, named)) shown[match[2]] = *block;
      block.reset();
    } else if (block) {
      *block += line + "\n";
    }
  }
  return shown;
}

TEST(ReadmeExamplesTest, EveryHostExampleOfTheReadmeIsItsFileAndEveryFileIsShown) {
  const fs::path tree = SDKUI_SOURCE_TREE;
  const auto shown = shownExamples(readFile(tree / "README.md"));
  ASSERT_FALSE(shown.empty()) << "no host example in the README";
  for (const auto& [file, block] : shown) {
    ASSERT_TRUE(fs::is_regular_file(tree / file)) << "the README shows " << file;
    EXPECT_EQ(block, readFile(tree / file)) << "the README's " << file << " differs from the file";
  }
  for (const auto& entry : fs::directory_iterator(tree / "examples/hosts")) {
    const std::string file = "examples/hosts/" + entry.path().filename().string();
    EXPECT_TRUE(shown.contains(file)) << "the README does not show " << file;
  }
}

}  // namespace
