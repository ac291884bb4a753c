// The legal agreement's layout for the display, for the QML view to bind to: which layout, the
// logo's height, the wide layout's box widths, the fixed gaps, the links block's text styles, and
// the background picture for the orientation.
#ifndef SDK_UI_SCREENS_LEGAL_LEGAL_LOOK_H
#define SDK_UI_SCREENS_LEGAL_LEGAL_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "screens/legal/legal_layout.h"
#include "widgets/text_styles.h"

namespace sdkui {

class LegalLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The display's logical size, C.tiny, and the background's asset path as the host sent it.
  Q_PROPERTY(double width MEMBER width_ NOTIFY changed FINAL)
  Q_PROPERTY(double height MEMBER height_ NOTIFY changed FINAL)
  Q_PROPERTY(bool tiny MEMBER tiny_ NOTIFY changed FINAL)
  Q_PROPERTY(QString backgroundImage MEMBER backgroundImage_ NOTIFY changed FINAL)

  Q_PROPERTY(bool wide READ wide NOTIFY changed FINAL)
  Q_PROPERTY(double logoHeight READ logoHeight NOTIFY changed FINAL)
  Q_PROPERTY(double logoGap READ logoGap NOTIFY changed FINAL)
  Q_PROPERTY(double headingGap READ headingGap NOTIFY changed FINAL)
  Q_PROPERTY(double blockWidth READ blockWidth NOTIFY changed FINAL)
  Q_PROPERTY(double gutter READ gutter NOTIFY changed FINAL)
  Q_PROPERTY(double rowWidth READ rowWidth NOTIFY changed FINAL)
  Q_PROPERTY(double nextWidth READ nextWidth NOTIFY changed FINAL)
  // The background's asset path with "[orientation]" resolved for the display.
  Q_PROPERTY(QString backgroundPath READ backgroundPath NOTIFY changed FINAL)

  Q_PROPERTY(double linkGap READ linkGap CONSTANT FINAL)
  Q_PROPERTY(double tickTextGap READ tickTextGap CONSTANT FINAL)
  Q_PROPERTY(double narrowLinksGap READ narrowLinksGap CONSTANT FINAL)
  Q_PROPERTY(double narrowTickGap READ narrowTickGap CONSTANT FINAL)
  Q_PROPERTY(double narrowNextGap READ narrowNextGap CONSTANT FINAL)
  Q_PROPERTY(double wideAgreementGap READ wideAgreementGap CONSTANT FINAL)
  Q_PROPERTY(sdkui::TextStyle* linkHeadingStyle READ linkHeadingStyle CONSTANT FINAL)
  // Links are underlined as well.
  Q_PROPERTY(sdkui::TextStyle* linkStyle READ linkStyle CONSTANT FINAL)

 public:
  using QObject::QObject;

  bool wide() const { return layout().wide; }
  double logoHeight() const { return layout().logoHeight; }
  double logoGap() const { return layout().logoGap; }
  double headingGap() const { return layout().headingGap; }
  double blockWidth() const { return layout().blockWidth; }
  double gutter() const { return layout().gutter; }
  double rowWidth() const { return layout().rowWidth; }
  double nextWidth() const { return layout().nextWidth; }
  QString backgroundPath() const;

  static double linkGap() { return kLegalLinkGap; }
  static double tickTextGap() { return kLegalTickTextGap; }
  static double narrowLinksGap() { return kLegalNarrowLinksGap; }
  static double narrowTickGap() { return kLegalNarrowTickGap; }
  static double narrowNextGap() { return kLegalNarrowNextGap; }
  static double wideAgreementGap() { return kLegalWideAgreementGap; }
  TextStyle* linkHeadingStyle() { return &linkHeadingStyle_; }
  TextStyle* linkStyle() { return &linkStyle_; }

 signals:
  void changed();

 private:
  LegalLayout layout() const { return legalLayout(width_, height_, tiny_); }

  double width_ = 0;
  double height_ = 0;
  bool tiny_ = false;
  QString backgroundImage_;
  TextStyle linkHeadingStyle_{TextStyle::kDefaultColor, kLegalLinkTextSize, kLegalLinkHeadingWeight,
                              0};
  TextStyle linkStyle_{kLegalLinkColor, kLegalLinkTextSize, TextStyle::kDefaultWeight, 0};
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGAL_LEGAL_LOOK_H
