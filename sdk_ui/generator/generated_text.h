// A text the generator writes, built line by line, and the writing of it to its file.
#ifndef SDK_UI_GENERATOR_GENERATED_TEXT_H
#define SDK_UI_GENERATOR_GENERATED_TEXT_H

#include <filesystem>
#include <string>
#include <string_view>

namespace sdkui::generator {

class GeneratedText {
 public:
  // One line; the line end is added.
  GeneratedText& line(std::string_view text = {});
  // Text as it stands, line ends included.
  GeneratedText& append(std::string_view text);
  // `text` wrapped into lines of at most `width` characters, each after `prefix` ("// ").
  GeneratedText& wrappedLines(std::string_view prefix, std::string_view text, size_t width = 100);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Writes `text` to `path`, making its folders, unless the file holds it already (so that what
// depends on it is not built again). Throws std::runtime_error when it cannot be written.
void writeFile(const std::filesystem::path& path, const std::string& text);

// The first lines of every file the generator writes, after the comment marker `comment`.
std::string generatedNotice(std::string_view comment);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_GENERATED_TEXT_H
