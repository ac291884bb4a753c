// picture_check: compares the pictures of a preview run with their references, and checks that
// this machine draws text with the fonts the references were drawn with.
//
//   picture_check compare REFERENCES PICTURES OUT [SCENARIO...]
//                                     every REFERENCES/SCENARIO/SHOT.png against PICTURES/...,
//                                     or only those of the scenarios named; what differs goes
//                                     to OUT
//   picture_check fonts FILE          this machine's fonts against FILE
//   picture_check fonts --write FILE  writes this machine's fonts to FILE
//   picture_check --help | --version
//
// Exit status: 0 all the same, 1 something differs, 2 a wrong command line or an unreadable file.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_fonts.h"
#include "folder_compare.h"
#include "runtime_folder.h"

namespace {

enum ExitStatus { kExitSame = 0, kExitDiffers = 1, kExitUsage = 2 };

constexpr char kUsage[] =
    "usage: picture_check compare REFERENCES PICTURES OUT [SCENARIO...]\n"
    "       picture_check fonts [--write] FILE\n"
    "       picture_check --help | --version\n"
    "Compares the preview's pictures with their references, and this machine's fonts with those\n"
    "the references were drawn with.\n"
    "  compare     every REFERENCES/SCENARIO/SHOT.png against PICTURES/SCENARIO/SHOT.png, or\n"
    "              only those of the SCENARIOs named; a picture that differs goes to\n"
    "              OUT/SCENARIO/ with a difference picture beside it\n"
    "  fonts       this machine's fonts against the list in FILE\n"
    "  --write     write this machine's fonts to FILE instead\n"
    "  --help      print this and end\n"
    "  --version   print the program's version and end\n"
    "Exit status: 0 all the same, 1 something differs, 2 a wrong command line or an unreadable\n"
    "file.\n";

constexpr char kFontHelp[] =
    "install the fonts with scripts/install-deps, or, after a deliberate change of fonts, remake "
    "the references with scripts/update-pictures";

int compare(const std::vector<std::string>& arguments) {
  std::optional<std::set<std::string>> only;
  if (arguments.size() > 3) only.emplace(arguments.begin() + 3, arguments.end());
  const picture_check::FolderReport report =
      picture_check::compareFolders(arguments[0], arguments[1], arguments[2], {}, only);
  for (const std::string& failure : report.failures) std::printf("picture: %s\n", failure.c_str());
  std::printf("picture_check: %d pictures compared, %zu problems\n", report.compared,
              report.failures.size());
  return report.failures.empty() ? kExitSame : kExitDiffers;
}

int fonts(const std::vector<std::string>& arguments) {
  const std::vector<std::string> drawn = picture_check::drawnFonts();
  if (arguments[0] == "--write") {
    std::ofstream out(arguments[1], std::ios::binary);
    out << "# The fonts the reference pictures were drawn with: the weight asked for, the family,\n"
           "# the style and the revision of the font drawn. scripts/update-pictures writes it.\n";
    for (const std::string& line : drawn) out << line << '\n';
    if (!out.flush()) {
      std::fprintf(stderr, "picture_check: %s cannot be written\n", arguments[1].c_str());
      return kExitUsage;
    }
    return kExitSame;
  }
  std::ifstream in(arguments[0], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "picture_check: %s: no such fonts file; %s\n", arguments[0].c_str(),
                 kFontHelp);
    return kExitUsage;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto recorded = picture_check::parseFontList(text.str());
  if (!recorded) {
    std::fprintf(stderr, "picture_check: %s is not a list of fonts\n", arguments[0].c_str());
    return kExitUsage;
  }
  if (const auto mismatch = picture_check::fontMismatch(*recorded, drawn)) {
    std::printf("picture_check: the fonts differ, so the pictures cannot be compared: %s\n  %s\n",
                mismatch->c_str(), kFontHelp);
    return kExitDiffers;
  }
  return kExitSame;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Asked for before any word is taken as a file's name.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return kExitSame;
    }
  }
  for (const std::string& argument : arguments) {
    if (argument == "--version") {
      std::printf("picture_check %s\n", TALVEK_VERSION);
      return kExitSame;
    }
  }
  const bool comparing = arguments.size() >= 4 && arguments[0] == "compare";
  const bool checkingFonts =
      (arguments.size() == 2 && arguments[0] == "fonts") ||
      (arguments.size() == 3 && arguments[0] == "fonts" && arguments[1] == "--write");
  if (!comparing && !checkingFonts) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }
  // The fonts are those of the toolkit's own platform for a headless run, as the preview's.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  preview::RuntimeFolder runtimeFolder;
  int qtArgc = 1;
  char name[] = "picture_check";
  char* qtArgv[] = {name, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  return comparing ? compare(rest) : fonts(rest);
}
