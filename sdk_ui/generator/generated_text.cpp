/*
 * Collects generated text in one growing string and puts finished text on disk. The adding methods
 * return the object itself, so calls can be chained, and wrappedLines goes through wrapped() and
 * then line() for each piece.
 */
#include "generator/generated_text.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "generator/names.h"

namespace sdkui::generator {

GeneratedText& GeneratedText::line(std::string_view text) {
  text_ += text;
  text_ += '\n';
  return *this;
}

GeneratedText& GeneratedText::append(std::string_view text) {
  text_ += text;
  return *this;
}

GeneratedText& GeneratedText::wrappedLines(std::string_view prefix, std::string_view text,
                                           size_t width) {
  // The prefix counts towards the width: "// " at 100 leaves 97 characters. At least 20 are kept
  // for the text, which also stops the unsigned subtraction from going below zero under a long
  // prefix.
  const size_t room = width > prefix.size() + 20 ? width - prefix.size() : 20;
  for (const std::string& piece : wrapped(text, room)) line(std::string(prefix) + piece);
  return *this;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  {
    // The inner block closes the reading stream before the same file is opened for writing below.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
      const std::string held((std::istreambuf_iterator<char>(existing)),
                             std::istreambuf_iterator<char>());
      if (held == text) return;
    }
  }
  std::error_code error;
  // A failure here is not reported at once; if the folder is not there, opening the file fails and
  // the check at the end throws.
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a write that fails at the last moment, as on a full
  // disk, is seen by the test that follows.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string generatedNotice(std::string_view comment) {
  const std::string c(comment);
  return c + " Written at build time by sdk_ui/generator from the screens' declarations\n" + c +
         " (sdk_ui/screens/NAME/NAME_contract.h); change those, not this file.\n";
}

}  // namespace sdkui::generator
