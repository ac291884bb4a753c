// The generator: writes, from the screens' declarations, what each declaration implies. Run by
// the build; it checks the declarations first and writes nothing when one is not sound.
//
//   sdkui_generator --screens other_games,notice,... --fields DIR --cpp FILE --java DIR
//                   --reference FILE
//
// --screens is the module's list of screen folders (SDKUI_SCREENS), in the order of the route
// table; the screen of folder NAME writes DIR/NAME_screen_fields.h and .cpp.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator/cpp_binding_writer.h"
#include "generator/declaration_check.h"
#include "generator/fields_writer.h"
#include "generator/generated_text.h"
#include "generator/java_binding_writer.h"
#include "generator/names.h"
#include "generator/reference_writer.h"
#include "screens/screen_contracts.h"

namespace {

using namespace sdkui;
using namespace sdkui::generator;

// Splits at commas and drops empty pieces, so "a,,b" and "a,b," both give a and b. When no comma
// is left, find gives npos and min turns it into the end of the text; `at` then becomes size + 1,
// which ends the loop.
std::vector<std::string> splitList(std::string_view list) {
  std::vector<std::string> items;
  size_t at = 0;
  while (at <= list.size()) {
    const size_t end = std::min(list.find(',', at), list.size());
    if (end > at) items.emplace_back(list.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

// The exception ends run(), and main prints its text and returns 1.
void check(bool sound, const std::string& why) {
  if (!sound) throw std::runtime_error(why);
}

int run(const std::map<std::string, std::string, std::less<>>& options) {
  // Returns a copy of the value, and throws when the option was not given. The map's std::less<>
  // lets find take the string_view without building a string for it.
  const auto option = [&](std::string_view name) {
    const auto found = options.find(name);
    check(found != options.end(), "--" + std::string(name) + " is missing");
    return found->second;
  };
  const std::vector<std::string> folders = splitList(option("screens"));
  // Equal counts are needed before the loop below, which uses one index for both lists.
  check(folders.size() == kScreenContracts.size(),
        "SDKUI_SCREENS names " + std::to_string(folders.size()) +
            " screens and screens/screen_contracts.h " + std::to_string(kScreenContracts.size()));
  for (size_t i = 0; i < folders.size(); ++i) {
    const ScreenContract& screen = *kScreenContracts[i];
    // The folder other_games fits OtherGamesScreen, whose snake case is other_games_screen. A
    // swapped pair in either list fails here, at the first place where they differ.
    check(snakeCase(screen.type) == folders[i] + "_screen",
          "screen " + std::to_string(i + 1) + " is " + std::string(screen.type) +
              " in screens/screen_contracts.h and \"" + folders[i] +
              "\" in SDKUI_SCREENS: the two lists name the same screens in the same order, the "
              "folder of TypeNameScreen being type_name");
  }
  // All problems are gathered into one message, so a single run shows everything that has to be
  // corrected. This stands before the first writeFile, since the writers rely on sound
  // declarations.
  std::string problems;
  for (const std::string& problem : declarationProblems(kScreenContracts)) {
    problems += "\n  " + problem;
  }
  check(problems.empty(), "the screens' declarations are not sound:" + problems);

  // writeFile leaves a file with the same text untouched, so a change to one screen does not make
  // the field classes of the others build again.
  const std::filesystem::path fieldsFolder = option("fields");
  for (const ScreenContract* screen : kScreenContracts) {
    const FieldsFiles files = writeFields(*screen);
    writeFile(fieldsFolder / (files.name + ".h"), files.header);
    writeFile(fieldsFolder / (files.name + ".cpp"), files.source);
  }
  writeFile(option("cpp"), writeCppBinding(kScreenContracts));
  const std::filesystem::path javaFolder = option("java");
  for (const ScreenContract* screen : kScreenContracts) {
    writeFile(javaFolder / javaFileOf(*screen), writeJavaScreen(*screen));
  }
  writeFile(option("reference"), writeReference(kScreenContracts));
  return 0;
}

}  // namespace

// Returns 0 when all is written, 1 when a check or a write fails, and 2 when the command line
// itself cannot be read.
int main(int argc, char** argv) {
  std::map<std::string, std::string, std::less<>> options;
  // Takes the arguments in pairs of name and value. The bound i + 1 < argc leaves out a last name
  // without a value, which is reported after the loop.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name.substr(0, 2) != "--") {
      std::fprintf(stderr, "sdkui_generator: %s is not an option\n", argv[i]);
      return 2;
    }
    // The value is taken as it stands, even when it begins with "--". An option given twice keeps
    // its last value.
    options[std::string(name.substr(2))] = argv[i + 1];
  }
  // argc counts the program's name too, so complete pairs make it odd. With "--fields out --cpp"
  // it is 4: the loop takes the first pair, and argv[3], "--cpp", is named here as having no
  // value.
  if (argc % 2 == 0) {
    std::fprintf(stderr, "sdkui_generator: %s has no value\n", argv[argc - 1]);
    return 2;
  }
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sdkui_generator: %s\n", e.what());
    return 1;
  }
}
