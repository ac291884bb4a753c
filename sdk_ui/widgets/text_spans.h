// A paragraph made of spans: runs of text, each plain or in the paragraph's link style, each
// tappable or not. The screens split their texts into spans (a footer's web addresses, the
// agreement's bracketed parts); RunsText draws them as one wrapping paragraph.
#ifndef SDK_UI_WIDGETS_TEXT_SPANS_H
#define SDK_UI_WIDGETS_TEXT_SPANS_H

#include <QRectF>
#include <QString>
#include <vector>

class QFont;

namespace sdkui {

struct TextSpan {
  QString text;
  bool link = false;      // drawn in the link style
  bool tappable = false;  // a tap on it is reported with its index

  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

using TextSpans = std::vector<TextSpan>;

// The whole paragraph as the toolkit's styled text: each span's characters escaped, link spans in
// `linkColor` (#AARRGGBB) and underlined when `linkUnderline`, line breaks kept.
QString styledText(const TextSpans& spans, const QString& linkColor, bool linkUnderline);

// Where each span lies once the paragraph is wrapped at `width` with `font`, every line
// `lineHeight` high (the toolkit's fixed line height): the rectangles of the pieces of span i
// on each line it touches, top to bottom.
struct SpanPiece {
  int span = 0;
  QRectF rect;
};
std::vector<SpanPiece> layoutSpans(const TextSpans& spans, const QFont& font, double width,
                                   double lineHeight);

// The index of the tappable span under `point`, or -1.
int tappableSpanAt(const TextSpans& spans, const std::vector<SpanPiece>& pieces, QPointF point);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_TEXT_SPANS_H
