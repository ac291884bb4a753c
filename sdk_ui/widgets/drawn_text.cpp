#include "widgets/drawn_text.h"

#include <algorithm>

namespace sdkui {
namespace {

// Spans cut after kMostDrawnCharacters in all, and, when `breakRuns`, with a place to break after
// every kBreakEvery characters of a run without a space once the run is kLongestUnbrokenRun long:
// its first characters are one word still, which costs little, and wraps anywhere when it is
// wider than the line. The places go between characters, never inside a pair of UTF-16 units or
// before a mark that belongs to the character before it.
TextSpans bounded(const TextSpans& spans, bool breakRuns) {
  TextSpans out;
  out.reserve(spans.size());
  qsizetype left = kMostDrawnCharacters;
  bool cut = false;
  // The characters of the run without a space so far, across the spans' edges.
  qsizetype run = 0;
  const auto breakable = [](const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && !text[at].isLowSurrogate() && !text[at].isMark();
  };
  for (const TextSpan& span : spans) {
    TextSpan taken{QString(), span.link, span.tappable};
    if (cut) {
      out.push_back(std::move(taken));
      continue;
    }
    qsizetype length = std::min(span.text.size(), left);
    if (length < span.text.size()) {
      if (length > 0 && span.text[length - 1].isHighSurrogate()) --length;
      cut = true;
    }
    left -= length;
    const QString text = span.text.first(length);
    if (!breakRuns) {
      taken.text = text;
    } else {
      taken.text.reserve(length + length / kBreakEvery + 1);
      for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
          run = 0;
        } else {
          ++run;
          if (run > kLongestUnbrokenRun && run % kBreakEvery == 1 && breakable(text, i)) {
            taken.text += kBreakHere;
          }
        }
        taken.text += c;
      }
    }
    if (cut) taken.text += kCutMark;
    out.push_back(std::move(taken));
  }
  return out;
}

}  // namespace

TextSpans drawnSpans(const TextSpans& spans) { return bounded(spans, true); }
TextSpans readSpans(const TextSpans& spans) { return bounded(spans, false); }

QString drawnText(const QString& text) { return drawnSpans({{text}}).front().text; }
QString readText(const QString& text) { return readSpans({{text}}).front().text; }

}  // namespace sdkui
