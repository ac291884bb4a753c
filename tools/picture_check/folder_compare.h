// Compares the pictures of a run with their references, folder by folder: ROOT/SCENARIO/SHOT.png
// on both sides. Every new picture needs its reference and every reference its new picture; a
// picture that differs is written beside a difference picture into an output folder.
#ifndef PICTURE_CHECK_FOLDER_COMPARE_H
#define PICTURE_CHECK_FOLDER_COMPARE_H

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "picture_compare.h"

namespace picture_check {

struct FolderReport {
  int compared = 0;
  // One line each, naming the scenario and the shot, and for a differing picture the new
  // picture and its difference picture.
  std::vector<std::string> failures;
};

// `out` gets OUT/SCENARIO/SHOT.png (the new picture) and OUT/SCENARIO/SHOT.diff.png for each
// picture that differs. With `only`, just those scenarios are compared, each as a whole: its
// references and its pictures, whether the pictures were made or not.
FolderReport compareFolders(const std::filesystem::path& references,
                            const std::filesystem::path& pictures, const std::filesystem::path& out,
                            const Tolerance& tolerance = {},
                            const std::optional<std::set<std::string>>& only = std::nullopt);

}  // namespace picture_check

#endif  // PICTURE_CHECK_FOLDER_COMPARE_H
