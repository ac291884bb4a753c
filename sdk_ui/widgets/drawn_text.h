// What of a text the views lay out, so that laying out any text a host sends takes time in
// proportion to its length, and a bounded time at that. Wrapping at word boundaries takes time in
// the square of a word's length (each line looks for a break through the rest of the word): a
// word of 64K letters took most of a second. So a run of more than kLongestUnbrokenRun characters
// without a space is given a place to break after every kBreakEvery characters (an invisible zero
// width space), and only the first kMostDrawnCharacters of a text are drawn, an ellipsis after
// them. Screen readers read the same first characters, without the places to break.
#ifndef SDK_UI_WIDGETS_DRAWN_TEXT_H
#define SDK_UI_WIDGETS_DRAWN_TEXT_H

#include <QString>
#include <QtGlobal>

#include "widgets/text_spans.h"

namespace sdkui {

inline constexpr qsizetype kMostDrawnCharacters = 5000;
inline constexpr qsizetype kLongestUnbrokenRun = 100;
inline constexpr qsizetype kBreakEvery = 2;
// What stands for the characters that are not drawn.
inline constexpr char16_t kCutMark = u'\u2026';
// The place to break that the views' wrapping takes and that draws nothing.
inline constexpr char16_t kBreakHere = u'\u200B';

// The text as it is drawn: cut after kMostDrawnCharacters (never inside a character that takes two
// UTF-16 units), with its long runs broken.
QString drawnText(const QString& text);
// The text as a screen reader reads it: cut as it is drawn, without the places to break.
QString readText(const QString& text);

// The same for a paragraph of spans: the cut counts the characters of all spans together, and a
// run goes on across the spans' edges. The spans keep their number, so that span i of the result
// is span i of `spans` (empty when it lies wholly beyond the cut).
TextSpans drawnSpans(const TextSpans& spans);
TextSpans readSpans(const TextSpans& spans);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_DRAWN_TEXT_H
