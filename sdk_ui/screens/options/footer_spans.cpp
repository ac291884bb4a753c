#include "screens/options/footer_spans.h"

#include <array>
#include <string_view>

namespace sdkui {

namespace {

// A character of [\w/\-?=%.]: \w is ASCII alone in ECMAScript.
bool isAddressCharacter(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 128) return false;
  const char ascii = static_cast<char>(u);
  return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') ||
         (ascii >= '0' && ascii <= '9') ||
         std::string_view("_/-?=%.").find(ascii) != std::string_view::npos;
}

// The length of the scheme prefix (https?|ftp):// at `at`, or 0. The alternatives exclude one
// another, so the order in which the pattern tries them does not matter.
qsizetype schemeAt(const QString& text, qsizetype at) {
  static constexpr std::array<std::u16string_view, 3> kSchemes = {u"https://", u"http://",
                                                                  u"ftp://"};
  const std::u16string_view rest(reinterpret_cast<const char16_t*>(text.utf16()) + at,
                                 static_cast<size_t>(text.size() - at));
  for (const std::u16string_view scheme : kSchemes) {
    if (rest.starts_with(scheme)) return static_cast<qsizetype>(scheme.size());
  }
  return 0;
}

// For every position of `text`: where the run of address characters that holds it ends, and the
// last dot from it on that still has an address character after it within the run. With both, a
// match of [..]+\.[..]+ from any position is known at once: the first greedy run gives back
// characters only as far as that last dot, and the second runs to the end of the run.
struct Runs {
  std::vector<qsizetype> end;
  std::vector<qsizetype> lastDot;  // -1: none

  explicit Runs(const QString& text)
      : end(static_cast<size_t>(text.size())), lastDot(static_cast<size_t>(text.size()), -1) {
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
      const auto at = static_cast<size_t>(i);
      if (!isAddressCharacter(text[i])) {
        end[at] = i;
        continue;
      }
      const bool runGoesOn = i + 1 < text.size() && isAddressCharacter(text[i + 1]);
      end[at] = runGoesOn ? end[at + 1] : i + 1;
      if (runGoesOn) {
        // A dot here has the run's next character after it.
        lastDot[at] = lastDot[at + 1] >= 0 ? lastDot[at + 1] : text[i] == u'.' ? i : -1;
      }
    }
  }

  // The end of the match of [..]+\.[..]+ that starts at `from`, or -1 when none starts there.
  qsizetype matchFrom(qsizetype from) const {
    const auto at = static_cast<size_t>(from);
    if (at + 1 >= end.size() || end[at] <= from + 1) return -1;
    return lastDot[at + 1] >= 0 ? end[at] : -1;
  }
};

}  // namespace

std::vector<AddressMatch> findAddresses(const QString& text) {
  const Runs runs(text);
  std::vector<AddressMatch> matches;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = -1;
    if (const qsizetype scheme = schemeAt(text, start);
        scheme > 0 && start + scheme < text.size()) {
      end = runs.matchFrom(start + scheme);
    }
    // Without the scheme: a run starting with the scheme's letters ends at its colon, so this
    // only matches where no scheme stands.
    if (end < 0) end = runs.matchFrom(start);
    if (end < 0) {
      ++start;
      continue;
    }
    matches.push_back({start, end});
    start = end;
  }
  return matches;
}

TextSpans footerSpans(const QString& text) {
  TextSpans spans;
  qsizetype position = 0;
  for (const AddressMatch& match : findAddresses(text)) {
    if (position != match.start) {
      spans.push_back({text.mid(position, match.start - position), false, false});
    }
    QString address = text.mid(match.start, match.end - match.start);
    position = match.end;
    if (address.endsWith(u'.')) {
      address.chop(1);
      position = match.end - 1;
    }
    spans.push_back({address, true, true});
  }
  spans.push_back({text.mid(position), false, false});
  return spans;
}

}  // namespace sdkui
