#include "widgets/text_spans.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace sdkui {

namespace {

// The span's text as the layout holds it: a line break is the toolkit's line separator.
QString laidOut(const QString& text) {
  // One character replaces one, so offsets into the span's text stay valid in the layout.
  QString out = text;
  out.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return out;
}

}  // namespace

QString styledText(const TextSpans& spans, const QString& linkColor, bool linkUnderline) {
  QString out;
  for (const TextSpan& span : spans) {
    // Escaping comes before any tag is added; done later, it would turn the tags themselves into
    // visible text.
    QString text = span.text.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (span.link) {
      if (linkUnderline) text = QStringLiteral("<u>") + text + QStringLiteral("</u>");
      // Both arguments go in at once, so a "%1" within the span's own text is not filled in.
      text = QStringLiteral("<font color=\"%1\">%2</font>").arg(linkColor, text);
    }
    out += text;
  }
  return out;
}

std::vector<SpanPiece> layoutSpans(const TextSpans& spans, const QFont& font, double width,
                                   double lineHeight) {
  QString text;
  std::vector<int> starts;
  for (const TextSpan& span : spans) {
    starts.push_back(static_cast<int>(text.size()));
    text += laidOut(span.text);
  }
  starts.push_back(static_cast<int>(text.size()));

  // As the toolkit lays out text it draws itself: wrapped at word boundaries, or anywhere when a
  // word is wider than the line, with unhinted advances.
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  QTextLayout layout(text, font);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<QTextLine> lines;
  for (double y = 0;; y += lineHeight) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(std::max(width, 0.0));
    line.setPosition(QPointF(0, y));
    lines.push_back(line);
  }
  layout.endLayout();

  // Spans and lines both run in the text's order: each span's lines start at the line where the
  // span before it ended, so the walk takes time in proportion to spans and lines together.
  std::vector<SpanPiece> pieces;
  size_t first = 0;
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    const int from = starts[i];
    const int to = starts[i + 1];
    if (from == to) continue;
    while (first < lines.size() && lines[first].textStart() + lines[first].textLength() <= from) {
      ++first;
    }
    for (size_t l = first; l < lines.size() && lines[l].textStart() < to; ++l) {
      const QTextLine& line = lines[l];
      const int lineFrom = std::max(from, line.textStart());
      const int lineTo = std::min(to, line.textStart() + line.textLength());
      if (lineFrom >= lineTo) continue;
      const double left = line.cursorToX(lineFrom);
      const double right = line.cursorToX(lineTo);
      pieces.push_back(
          {static_cast<int>(i), QRectF(std::min(left, right), static_cast<double>(l) * lineHeight,
                                       std::abs(right - left), lineHeight)});
    }
  }
  return pieces;
}

int tappableSpanAt(const TextSpans& spans, const std::vector<SpanPiece>& pieces, QPointF point) {
  for (const SpanPiece& piece : pieces) {
    // The first piece holding the point decides, even when its span is not tappable. QRectF counts
    // its edges as inside, so a point on a shared edge goes to the earlier piece.
    if (piece.rect.contains(point)) {
      const auto index = static_cast<size_t>(piece.span);
      return index < spans.size() && spans[index].tappable ? piece.span : -1;
    }
  }
  return -1;
}

}  // namespace sdkui
