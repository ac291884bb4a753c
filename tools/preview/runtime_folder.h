// The toolkit wants a private runtime folder (XDG_RUNTIME_DIR) and warns on standard error when
// the session has none, as under a service or in a container. Without one, the preview makes its
// own, readable by its user only as the toolkit asks, and removes it when it ends; so the
// transcript holds what the module and the host did, not the toolkit's complaint.
#ifndef PREVIEW_RUNTIME_FOLDER_H
#define PREVIEW_RUNTIME_FOLDER_H

#include <filesystem>

namespace preview {

class RuntimeFolder {
 public:
  // Makes the folder and points XDG_RUNTIME_DIR at it, unless the variable already names one.
  RuntimeFolder();
  ~RuntimeFolder();

  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  // The folder made, or empty when the session's own is used (or none could be made).
  const std::filesystem::path& made() const { return made_; }

 private:
  std::filesystem::path made_;
};

}  // namespace preview

#endif  // PREVIEW_RUNTIME_FOLDER_H
