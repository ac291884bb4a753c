/*
 * Pairs the PNG files of two folder trees by scenario and file name, and turns each problem into
 * one line of the report. Names are gathered first as sorted sets, so missing partners are found
 * without opening a picture; just the shots present on both sides are decoded and compared. A
 * problem with one shot or scenario is recorded and the loop goes on, so one run reports them
 * together. The output folder is touched only when a pair differs.
 */
#include "folder_compare.h"

#include <QImage>
#include <QImageReader>
#include <set>

namespace picture_check {

namespace fs = std::filesystem;

namespace {

constexpr char kRemake[] = "run scripts/update-pictures if the change of look is meant";

// The names of the folders (or of the PNG files) directly in `folder`, sorted.
std::set<std::string> entries(const fs::path& folder, bool folders) {
  std::set<std::string> names;
  std::error_code error;
  // A missing folder gives the same empty set as an empty one; compareFolders relies on this for
  // scenarios that exist on one side only.
  if (!fs::is_directory(folder, error)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path& path = entry.path();
    if (folders ? entry.is_directory() : (entry.is_regular_file() && path.extension() == ".png")) {
      names.insert(path.filename().string());
    }
  }
  return names;
}

// The picture at `path`, refusing anything too large to be a screen's.
QImage readPicture(const fs::path& path, std::string& error) {
  QImageReader reader(QString::fromStdString(path.string()), "png");
  // The size is asked for before the pixels are decoded, so an oversized picture is refused
  // without allocating its image. Exactly 16384 a side still passes.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > 16384 || size.height() > 16384) {
    error = path.string() + ": not a readable picture";
    return {};
  }
  QImage image = reader.read();
  // A filled `error` is the caller's only sign of failure, so it has to stay empty on success.
  if (image.isNull()) error = path.string() + ": " + reader.errorString().toStdString();
  return image;
}

}  // namespace

FolderReport compareFolders(const fs::path& references, const fs::path& pictures,
                            const fs::path& out, const Tolerance& tolerance,
                            const std::optional<std::set<std::string>>& only) {
  FolderReport report;
  std::set<std::string> scenarios = only ? *only : entries(pictures, true);
  // Only a run of every scenario tells which ones no longer exist.
  if (!only) {
    for (const std::string& gone : entries(references, true)) {
      // A leftover reference folder without PNG files is not reported.
      if (!scenarios.contains(gone) && !entries(references / gone, false).empty()) {
        report.failures.push_back(
            gone + ": reference pictures of a scenario that no longer exists; " + kRemake);
      }
    }
  }
  for (const std::string& scenario : scenarios) {
    const std::set<std::string> shots = entries(pictures / scenario, false);
    const std::set<std::string> kept = entries(references / scenario, false);
    if (kept.empty()) {
      // Without pictures on either side there is nothing to pair, and the scenario passes.
      if (!shots.empty()) {
        report.failures.push_back(scenario +
                                  ": the scenario has no reference pictures; run "
                                  "scripts/update-pictures to make them");
      }
      continue;
    }
    for (const std::string& name : kept) {
      if (!shots.contains(name)) {
        report.failures.push_back(scenario + "/" + name +
                                  ": the scenario no longer takes this shot; " + kRemake);
      }
    }
    for (const std::string& name : shots) {
      const std::string where = scenario + "/" + name;
      if (!kept.contains(name)) {
        report.failures.push_back(where +
                                  ": a new shot without a reference picture; run "
                                  "scripts/update-pictures to make it");
        continue;
      }
      std::string error;
      const QImage reference = readPicture(references / scenario / name, error);
      // The new picture is read only if the reference was, so `error` names the first of the two
      // that failed.
      const QImage picture =
          error.empty() ? readPicture(pictures / scenario / name, error) : QImage();
      if (!error.empty()) {
        report.failures.push_back(where + ": " + error);
        continue;
      }
      // Counts the pairs that could be read, whether they turn out equal or not.
      ++report.compared;
      const Comparison comparison = comparePictures(reference, picture, tolerance);
      if (comparison.same()) continue;
      const fs::path folder = out / scenario;
      std::error_code made;
      // The error code keeps a failure from throwing; it shows below, when the save into the
      // folder fails.
      fs::create_directories(folder, made);
      const fs::path newPicture = folder / name;
      // Only the last extension is replaced: notice-320x568.png becomes notice-320x568.diff.png.
      const fs::path difference = folder / (fs::path(name).stem().string() + ".diff.png");
      const bool written = picture.save(QString::fromStdString(newPicture.string()), "png") &&
                           differencePicture(reference, picture, tolerance)
                               .save(QString::fromStdString(difference.string()), "png");
      std::string line = where + " differs from its reference: " + comparison.summary();
      line += written
                  ? "; new picture " + newPicture.string() + ", difference " + difference.string()
                  : "; the new picture could not be written to " + folder.string();
      report.failures.push_back(line + "; " + kRemake);
    }
  }
  return report;
}

}  // namespace picture_check
