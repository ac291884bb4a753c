// Keeps a many-line text field (a TextEdit, which has no bound of its own) to at most
// `maximumLength` characters, as a one-line field's maximumLength does: text typed or committed
// beyond the room left is dropped before the field takes it, so the field never lays out more,
// and whatever else brings it over the bound (a paste) is cut back, never inside a character.
#ifndef SDK_UI_WIDGETS_TEXT_LIMIT_H
#define SDK_UI_WIDGETS_TEXT_LIMIT_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace sdkui {

// `committed` as much as fits in `room` characters, never ending inside a pair of UTF-16 units.
QString fittingText(const QString& committed, qsizetype room);

class TextLimit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY changed FINAL)
  Q_PROPERTY(int maximumLength MEMBER maximumLength_ NOTIFY changed FINAL)

 public:
  explicit TextLimit(QObject* parent = nullptr);

  QQuickItem* field() const { return field_; }
  void setField(QQuickItem* field);

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void cutBack();

 private:
  // The characters that the field can still take: the bound, less its text, plus what a new text
  // replaces (the selection).
  qsizetype room() const;

  QPointer<QQuickItem> field_;
  QMetaObject::Connection textChanged_;
  int maximumLength_ = 32767;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_TEXT_LIMIT_H
