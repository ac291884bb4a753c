// What a FooterWithUrls shows for its text: the spans of plain text and address links, and their
// look (grey size 10 with lines 1.1 times the size; links lighter and underlined).
#ifndef SDK_UI_SCREENS_OPTIONS_FOOTER_WITH_URLS_LOOK_H
#define SDK_UI_SCREENS_OPTIONS_FOOTER_WITH_URLS_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "widgets/text_spans.h"
#include "widgets/text_styles.h"

namespace sdkui {

inline constexpr Argb kFooterColor = 0xFF888888;
inline constexpr Argb kFooterLinkColor = 0xFF939393;

class FooterWithUrlsLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
  Q_PROPERTY(QVariantList spans READ spans NOTIFY textChanged FINAL)
  Q_PROPERTY(sdkui::TextStyle* textStyle READ textStyle CONSTANT FINAL)
  Q_PROPERTY(QColor linkColor READ linkColor CONSTANT FINAL)

 public:
  using QObject::QObject;

  QString text() const { return text_; }
  void setText(const QString& text);
  QVariantList spans() const;
  TextStyle* textStyle() { return &textStyle_; }
  static QColor linkColor() { return QColor::fromRgba(kFooterLinkColor); }

  // The address of link span `span`, as shown; empty for any other index.
  Q_INVOKABLE QString addressAt(int span) const;

 signals:
  void textChanged();

 private:
  QString text_;
  TextSpans spans_{{QString(), false, false}};
  TextStyle textStyle_{kFooterColor, 10, TextStyle::kDefaultWeight, 1.1};
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_FOOTER_WITH_URLS_LOOK_H
