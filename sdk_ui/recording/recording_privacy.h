// What a recording keeps out of its file: what the user typed, and the paths of the device's own
// files (a picture the user picked). Typed text becomes as many "x" as it has characters, so that
// a replay types as much; a device file becomes a placeholder among the recording's assets.
#ifndef SDK_UI_RECORDING_RECORDING_PRIVACY_H
#define SDK_UI_RECORDING_RECORDING_PRIVACY_H

#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "recording/scenario_writer.h"

namespace sdkui {

// An "x" for every character of `text` (a character outside the basic plane counts once), and
// each deletion ("\b") as it is.
std::string typedAsX(const QString& text);

// Whether a text the host sent names a file of the device as the module reads it: an absolute
// path ("/storage/...", "C:\..."), or a "file:" URL.
bool namesDeviceFile(std::string_view text);

// The placeholders of one recording: each device file gets a name of its own in the recording's
// asset folder, "{assets}/device-picture-N.EXT", the same for every mention of the same path.
class DevicePictures {
 public:
  const std::string& placeholderFor(std::string_view path);
  bool used() const { return !names_.empty(); }

 private:
  std::unordered_map<std::string, std::string> names_;
};

// The rewrite of the texts the host sends: device files become their placeholders.
TextRewrite hostTextRewrite(DevicePictures& pictures);

// The rewrite of the texts the module sends: a text that is what a text field holds (typed by the
// user) becomes its "x"s, as the replay's field will hold them; device files become their
// placeholders.
TextRewrite moduleTextRewrite(DevicePictures& pictures, std::vector<QString> fieldTexts);

}  // namespace sdkui

#endif  // SDK_UI_RECORDING_RECORDING_PRIVACY_H
