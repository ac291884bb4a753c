/*
 * Takes stamps of a scenario file and its pictures and tells when they have changed. Each look's
 * Snapshot goes to ChangeWatch, which holds it against the look before and the snapshot last
 * played; firstDifference then names the file to report. Files that can't be read are skipped
 * without an error, so a look always gives a snapshot.
 */
#include "watched_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <system_error>

namespace preview {

namespace fs = std::filesystem;

namespace {

std::optional<FileStamp> stampOf(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  FileStamp stamp;
  stamp.time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  stamp.size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return stamp;
}

}  // namespace

bool isPictureName(const fs::path& name) {
  std::string extension = name.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::string_view, 6> kPictures = {".png",  ".jpg", ".jpeg",
                                                                ".webp", ".gif", ".svg"};
  return std::find(kPictures.begin(), kPictures.end(), extension) != kPictures.end();
}

Snapshot takeSnapshot(const fs::path& scenario, const fs::path& assets, size_t limit) {
  Snapshot snapshot;
  if (std::optional<FileStamp> stamp = stampOf(scenario)) snapshot.files.emplace(scenario, *stamp);
  if (assets.empty()) return snapshot;
  std::error_code error;
  fs::recursive_directory_iterator it(assets, fs::directory_options::skip_permission_denied, error);
  size_t pictures = 0;
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!isPictureName(it->path())) continue;
    std::optional<FileStamp> stamp = stampOf(it->path());
    if (!stamp) continue;
    // Tested only once a further readable picture turns up, so a folder with exactly `limit`
    // pictures isn't marked as truncated.
    if (pictures == limit) {
      snapshot.truncated = true;
      break;
    }
    snapshot.files.emplace(it->path(), *stamp);
    ++pictures;
  }
  return snapshot;
}

std::optional<fs::path> firstDifference(const Snapshot& before, const Snapshot& after) {
  auto a = before.files.begin();
  auto b = after.files.begin();
  // Both maps are sorted by path, so one walk in step finds the first difference: the smaller path
  // is missing on the other side.
  while (a != before.files.end() || b != after.files.end()) {
    if (a == before.files.end()) return b->first;
    if (b == after.files.end()) return a->first;
    if (a->first < b->first) return a->first;
    if (b->first < a->first) return b->first;
    if (a->second != b->second) return a->first;
    ++a;
    ++b;
  }
  return std::nullopt;
}

std::optional<fs::path> ChangeWatch::look(Snapshot now) {
  std::optional<fs::path> changed;
  // With A played, looks of B, C, C report only at the third. A change undone before it held still
  // equals `played_` and reports nothing.
  if (now == seen_ && now != played_) {
    changed = firstDifference(played_, now);
    played_ = now;
  }
  seen_ = std::move(now);
  return changed;
}

void ChangeWatch::played(Snapshot snapshot) {
  played_ = snapshot;
  seen_ = std::move(snapshot);
}

}  // namespace preview
