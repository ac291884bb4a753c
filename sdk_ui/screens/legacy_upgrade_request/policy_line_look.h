// What a PolicyLine draws for its values: the spans of its agreement text, the words as shown,
// the colour of the box's frame, and what a tap on a span does.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_POLICY_LINE_LOOK_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_POLICY_LINE_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "widgets/text_spans.h"

namespace sdkui {

class PolicyLineLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString policyText READ policyText WRITE setPolicyText NOTIFY changed FINAL)
  Q_PROPERTY(QString errorText READ errorText WRITE setErrorText NOTIFY changed FINAL)
  Q_PROPERTY(QVariantList spans READ spans NOTIFY changed FINAL)
  Q_PROPERTY(QString shownText READ shownText NOTIFY changed FINAL)
  // White, or red while there is an error.
  Q_PROPERTY(QColor boxFrame READ boxFrame NOTIFY changed FINAL)

 public:
  explicit PolicyLineLook(QObject* parent = nullptr);

  QString policyText() const { return policyText_; }
  void setPolicyText(const QString& text);
  QString errorText() const { return errorText_; }
  void setErrorText(const QString& text);
  QVariantList spans() const;
  QString shownText() const;
  QColor boxFrame() const;

  // A tap on span `index`: emits toggle for plain text before a link, link for a link, and
  // nothing for the rest.
  Q_INVOKABLE void tap(int index);

 signals:
  void changed();
  void toggle();
  void link();

 private:
  QString policyText_;
  QString errorText_;
  TextSpans spans_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_POLICY_LINE_LOOK_H
