// Texts at the Windows calls: names and texts are UTF-8 inside the tools and UTF-16 where the
// system takes or gives them. Included by the *_windows.cpp files only.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tavrix {

// UTF-16 of a UTF-8 text; a byte that begins no character becomes U+FFFD.
inline std::wstring toWide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
  return wide;
}

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
inline std::string toUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  if (bytes > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
  }
  return text;
}

}  // namespace tavrix
