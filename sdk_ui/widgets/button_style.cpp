/*
 * Matches the text against three names in turn, so an empty or differently cased one falls through
 * to nullopt.
 */
#include "widgets/button_style.h"

namespace sdkui {

std::optional<ButtonFlags> flagsForStyle(const QString& style) {
  if (style == u"primary") return ButtonFlags{.primary = true};
  if (style == u"error") return ButtonFlags{.error = true};
  if (style == u"issue") return ButtonFlags{.issue = true};
  return std::nullopt;
}

}  // namespace sdkui
