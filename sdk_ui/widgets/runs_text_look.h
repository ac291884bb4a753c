// What a RunsText shows for its spans, for the QML view to bind to: the styled text to draw, the
// link spans that a screen reader announces with their places, and the span that a tap hits.
#ifndef SDK_UI_WIDGETS_RUNS_TEXT_LOOK_H
#define SDK_UI_WIDGETS_RUNS_TEXT_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVariantList>

#include "widgets/runs_text_links.h"
#include "widgets/text_spans.h"
#include "widgets/text_styles.h"

namespace sdkui {

// Spans as the views pass them: a list of {text, link, tappable} maps.
QVariantList spansToVariant(const TextSpans& spans);
TextSpans spansFromVariant(const QVariantList& list);

class RunsTextLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList spans READ spans WRITE setSpans NOTIFY changed FINAL)
  Q_PROPERTY(sdkui::TextStyle* textStyle MEMBER textStyle_ NOTIFY changed FINAL)
  Q_PROPERTY(QColor linkColor MEMBER linkColor_ NOTIFY changed FINAL)
  Q_PROPERTY(bool linkUnderline MEMBER linkUnderline_ NOTIFY changed FINAL)
  Q_PROPERTY(double width MEMBER width_ NOTIFY changed FINAL)
  // The display's text scale, which the paragraph's size and line height follow.
  Q_PROPERTY(double textScale MEMBER textScale_ NOTIFY changed FINAL)
  Q_PROPERTY(QString styledText READ styledText NOTIFY changed FINAL)
  // The words as read aloud: the spans' texts joined.
  Q_PROPERTY(QString plainText READ plainText NOTIFY changed FINAL)
  // The tappable link spans, each with the place of its first piece on the page; they follow
  // every change.
  Q_PROPERTY(sdkui::RunsTextLinks* links READ links CONSTANT FINAL)

 public:
  explicit RunsTextLook(QObject* parent = nullptr);

  QVariantList spans() const { return spansToVariant(spans_); }
  void setSpans(const QVariantList& spans);
  QString styledText() const;
  QString plainText() const;
  RunsTextLinks* links() { return &links_; }

  // A tap at `point` in the paragraph: emits spanTapped for the tappable span there, if any.
  Q_INVOKABLE void tapAt(QPointF point);

 signals:
  void changed();
  void spanTapped(int index);

 private:
  std::vector<SpanPiece> pieces() const;
  void placeLinks();

  TextSpans spans_;
  // The spans as they are drawn and as they are read (drawn_text.h).
  TextSpans drawn_;
  TextSpans read_;
  TextStyle* textStyle_ = nullptr;
  QColor linkColor_ = Qt::white;
  bool linkUnderline_ = false;
  double width_ = 0;
  double textScale_ = 1;
  RunsTextLinks links_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_RUNS_TEXT_LOOK_H
