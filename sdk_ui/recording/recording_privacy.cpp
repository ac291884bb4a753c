#include "recording/recording_privacy.h"

#include <algorithm>
#include <cctype>

namespace sdkui {
namespace {

constexpr std::string_view kPlaceholderStart = "{assets}/device-picture-";
constexpr size_t kMaxExtension = 5;

bool startsWithCaseless(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (size_t i = 0; i < start.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != start[i]) return false;
  }
  return true;
}

// ".jpg" for "/a/IMG_1.JPG": the last segment's extension in lower case when it is short and
// plain, else nothing.
std::string extensionOf(std::string_view path) {
  const size_t segment = path.find_last_of("/\\");
  const std::string_view name = segment == std::string_view::npos ? path : path.substr(segment + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  const std::string_view extension = name.substr(dot + 1);
  if (extension.empty() || extension.size() > kMaxExtension) return {};
  std::string out = ".";
  for (char c : extension) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

std::string typedAsX(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\b') {
      out += '\b';
      continue;
    }
    // The second half of a pair is the same character.
    if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) continue;
    out += 'x';
  }
  return out;
}

bool namesDeviceFile(std::string_view text) {
  if (text.starts_with('/') || text.starts_with("\\\\")) return true;
  if (text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
      (text[2] == '/' || text[2] == '\\')) {
    return true;
  }
  return startsWithCaseless(text, "file:");
}

const std::string& DevicePictures::placeholderFor(std::string_view path) {
  auto found = names_.find(std::string(path));
  if (found != names_.end()) return found->second;
  std::string name =
      std::string(kPlaceholderStart) + std::to_string(names_.size() + 1) + extensionOf(path);
  return names_.emplace(std::string(path), std::move(name)).first->second;
}

TextRewrite hostTextRewrite(DevicePictures& pictures) {
  return [&pictures](std::string_view text) -> std::optional<std::string> {
    if (!namesDeviceFile(text)) return std::nullopt;
    return pictures.placeholderFor(text);
  };
}

TextRewrite moduleTextRewrite(DevicePictures& pictures, std::vector<QString> fieldTexts) {
  std::erase_if(fieldTexts, [](const QString& text) { return text.isEmpty(); });
  return [&pictures,
          fields = std::move(fieldTexts)](std::string_view text) -> std::optional<std::string> {
    if (text.empty()) return std::nullopt;
    const QString asQt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (std::find(fields.begin(), fields.end(), asQt) != fields.end()) return typedAsX(asQt);
    if (namesDeviceFile(text)) return pictures.placeholderFor(text);
    return std::nullopt;
  };
}

}  // namespace sdkui
