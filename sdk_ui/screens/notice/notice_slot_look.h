// What one button slot of the notice shows for its label, second line and style text, for the
// QML view to bind to.
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_SLOT_LOOK_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_SLOT_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "screens/notice/notice_layout.h"

namespace sdkui {

class NoticeSlotLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString label MEMBER label_ NOTIFY changed FINAL)
  Q_PROPERTY(QString subtitle MEMBER subtitle_ NOTIFY changed FINAL)
  Q_PROPERTY(QString style MEMBER style_ NOTIFY changed FINAL)
  Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
  Q_PROPERTY(bool showsButton READ showsButton NOTIFY changed FINAL)
  Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY changed FINAL)
  Q_PROPERTY(bool primary READ primary NOTIFY changed FINAL)
  Q_PROPERTY(bool error READ error NOTIFY changed FINAL)
  Q_PROPERTY(bool issue READ issue NOTIFY changed FINAL)
  // The button's second line: the slot's own where the style shows it, else none.
  Q_PROPERTY(QString buttonSubtitle READ buttonSubtitle NOTIFY changed FINAL)
  Q_PROPERTY(double gapAbove READ gapAbove NOTIFY changed FINAL)

 public:
  using QObject::QObject;

  bool shown() const { return slot().kind != NoticeSlot::Kind::kNothing; }
  bool showsButton() const { return slot().kind == NoticeSlot::Kind::kButton; }
  bool showsSpinner() const { return slot().kind == NoticeSlot::Kind::kSpinner; }
  bool primary() const { return slot().flags.primary; }
  bool error() const { return slot().flags.error; }
  bool issue() const { return slot().flags.issue; }
  QString buttonSubtitle() const { return slot().showsSubtitle ? subtitle_ : QString(); }
  double gapAbove() const { return slot().gapAbove; }

 signals:
  void changed();

 private:
  NoticeSlot slot() const { return noticeSlot(label_, style_); }

  QString label_;
  QString subtitle_;
  QString style_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_SLOT_LOOK_H
