// Gives every line of a many-line field's text one height, as the text styles' line heights do
// for the texts drawn (a TextEdit has no line height of its own): each paragraph of the field's
// document gets the fixed height, as it is made or changed.
#ifndef SDK_UI_WIDGETS_FIXED_LINE_HEIGHT_H
#define SDK_UI_WIDGETS_FIXED_LINE_HEIGHT_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>

namespace sdkui {

class FixedLineHeight : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY changed FINAL)
  // In pixels; 0 leaves the font's own.
  Q_PROPERTY(double lineHeight READ lineHeight WRITE setLineHeight NOTIFY changed FINAL)

 public:
  explicit FixedLineHeight(QObject* parent = nullptr);

  QQuickTextDocument* document() const { return document_; }
  void setDocument(QQuickTextDocument* document);
  double lineHeight() const { return lineHeight_; }
  void setLineHeight(double height);

 signals:
  void changed();

 private:
  // Gives the paragraphs from `position` on for `length` characters the height, those that do
  // not have it yet.
  void apply(int position, int length);

  QPointer<QQuickTextDocument> document_;
  QMetaObject::Connection contentsChange_;
  double lineHeight_ = 0;
  bool applying_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_FIXED_LINE_HEIGHT_H
