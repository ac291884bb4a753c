// What a watched scenario depends on: the scenario file itself and the pictures of its asset folder,
// each with its modification time and size. The preview looks at them a few times a second and
// plays the scenario again once a change has held still for one look, so that an editor that saves
// in several writes (or by writing a new file and renaming it over the old) starts one playing, not
// one for each write.
#ifndef PREVIEW_WATCHED_FILES_H
#define PREVIEW_WATCHED_FILES_H

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace preview {

struct FileStamp {
  std::filesystem::file_time_type time;
  std::uintmax_t size = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct Snapshot {
  std::map<std::filesystem::path, FileStamp> files;
  // The asset folder held more pictures than are watched; the rest are left out.
  bool truncated = false;
  friend bool operator==(const Snapshot& a, const Snapshot& b) { return a.files == b.files; }
};

// At most this many pictures of an asset folder are watched, so that a folder that names a large
// tree by mistake cannot make every look slow.
inline constexpr size_t kMaxWatchedPictures = 2000;

// True for the names of pictures the module can show: .png, .jpg, .jpeg, .webp, .gif, .svg, in
// any case.
bool isPictureName(const std::filesystem::path& name);

// The scenario file and every picture under `assets` (none when empty), at most `limit` of them.
// A file that cannot be read is left out: its coming back counts as a change.
Snapshot takeSnapshot(const std::filesystem::path& scenario, const std::filesystem::path& assets,
                      size_t limit = kMaxWatchedPictures);

// The first file (in path order) that was added, removed or changed from `before` to `after`.
std::optional<std::filesystem::path> firstDifference(const Snapshot& before, const Snapshot& after);

// Decides when to play again: a look that differs from what was played, and equals the look
// before it, is a change that has held still.
class ChangeWatch {
 public:
  explicit ChangeWatch(Snapshot played) : played_(played), seen_(std::move(played)) {}

  // Takes one look; returns the file that changed once its change has held still for a look.
  // The returned look then counts as played.
  std::optional<std::filesystem::path> look(Snapshot now);

  // What a playing started from, when the host took the look itself (the asset folder of the
  // scenario just loaded may differ from the one watched so far).
  void played(Snapshot snapshot);

 private:
  Snapshot played_;
  Snapshot seen_;
};

}  // namespace preview

#endif  // PREVIEW_WATCHED_FILES_H
