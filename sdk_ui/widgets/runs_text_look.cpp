/*
 * Turns a paragraph's spans into styled text, words to read aloud and link places. Setting the
 * spans derives a drawn and a read form from them, and each changed() signal lays the paragraph
 * out again to refresh the link rows. A tap is matched against a fresh layout too, so nothing laid
 * out is cached.
 */
#include "widgets/runs_text_look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QVariantMap>

#include "widgets/drawn_text.h"

namespace sdkui {

QVariantList spansToVariant(const TextSpans& spans) {
  QVariantList list;
  for (const TextSpan& span : spans) {
    list.append(QVariantMap{{QStringLiteral("text"), span.text},
                            {QStringLiteral("link"), span.link},
                            {QStringLiteral("tappable"), span.tappable}});
  }
  return list;
}

TextSpans spansFromVariant(const QVariantList& list) {
  TextSpans spans;
  for (const QVariant& item : list) {
    const QVariantMap map = item.toMap();
    spans.push_back({map.value(QStringLiteral("text")).toString(),
                     map.value(QStringLiteral("link")).toBool(),
                     map.value(QStringLiteral("tappable")).toBool()});
  }
  return spans;
}

RunsTextLook::RunsTextLook(QObject* parent) : QObject(parent) {
  // Every change of the spans, the style, the width or the scale moves the links.
  connect(this, &RunsTextLook::changed, this, &RunsTextLook::placeLinks);
}

void RunsTextLook::setSpans(const QVariantList& spans) {
  TextSpans next = spansFromVariant(spans);
  if (next == spans_) return;
  spans_ = std::move(next);
  // Both forms must be ready before changed() is emitted: placeLinks() runs within that emit, lays
  // out drawn_ and looks the pieces' spans up in read_.
  drawn_ = drawnSpans(spans_);
  read_ = readSpans(spans_);
  emit changed();
}

QString RunsTextLook::styledText() const {
  return sdkui::styledText(drawn_, linkColor_.name(QColor::HexArgb), linkUnderline_);
}

QString RunsTextLook::plainText() const {
  QString text;
  for (const TextSpan& span : read_) text += span.text;
  return text;
}

std::vector<SpanPiece> RunsTextLook::pieces() const {
  // Until a style is set there is no layout, and placeLinks() then leaves no rows.
  if (textStyle_ == nullptr) return {};
  // The font a Text item draws with: the application's, at the style's size and weight.
  QFont font = QGuiApplication::font();
  font.setPixelSize(static_cast<int>(textStyle_->pixelSizeAt(textScale_)));
  font.setWeight(static_cast<QFont::Weight>(textStyle_->weight()));
  const double lineHeight = textStyle_->lineHeight() > 0 ? textStyle_->lineHeightAt(textScale_)
                                                         : QFontMetricsF(font).height();
  return layoutSpans(drawn_, font, width_, lineHeight);
}

void RunsTextLook::placeLinks() {
  std::vector<RunsTextLink> links;
  int last = -1;
  for (const SpanPiece& piece : pieces()) {
    const TextSpan& span = read_[static_cast<size_t>(piece.span)];
    // A link wrapped over lines has several pieces, and the first gives its row: pieces of
    // tappable links 1, 1, 3 make two rows, for 1 and 3. This relies on a span's pieces following
    // one another.
    if (!span.link || !span.tappable || piece.span == last) continue;
    last = piece.span;
    links.push_back({.span = piece.span, .name = span.text, .place = piece.rect});
  }
  links_.update(std::move(links));
}

void RunsTextLook::tapAt(QPointF point) {
  const int index = tappableSpanAt(drawn_, pieces(), point);
  if (index >= 0) emit spanTapped(index);
}

}  // namespace sdkui
