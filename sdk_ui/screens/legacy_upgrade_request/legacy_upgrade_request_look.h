// The fixed numbers and colours of the legacy upgrade request form, its form lines and its
// policy line, for the views to bind to, and the layout rules they call.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_LOOK_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"
#include "widgets/look.h"
#include "widgets/text_styles.h"

namespace sdkui {

// Gives the form's views one place to read sizes, colours and text limits from, and lets QML call
// the layout rules. The numbers start as constexpr constants, pass through getters and reach QML
// as CONSTANT properties; the tests read some of the constants directly. No property has a change
// signal, so the values must stay fixed while the program runs. The invokable functions keep no
// state and forward to the layout header, so a rule is changed there and not here.
class LegacyUpgradeLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // Placement: the head block, the narrow column and the wide row.
  Q_PROPERTY(double logoWidth READ logoWidth CONSTANT FINAL)
  Q_PROPERTY(double aboveHeading READ aboveHeading CONSTANT FINAL)
  Q_PROPERTY(double underHeading READ underHeading CONSTANT FINAL)
  Q_PROPERTY(double aboveWideRow READ aboveWideRow CONSTANT FINAL)
  Q_PROPERTY(double logoContentGap READ logoContentGap CONSTANT FINAL)
  // A form line: the space above it, its amber bar, its gaps.
  Q_PROPERTY(double aboveFormLine READ aboveFormLine CONSTANT FINAL)
  Q_PROPERTY(double barWidth READ barWidth CONSTANT FINAL)
  Q_PROPERTY(double barHeight READ barHeight CONSTANT FINAL)
  Q_PROPERTY(double aboveBar READ aboveBar CONSTANT FINAL)
  Q_PROPERTY(double headingRowGap READ headingRowGap CONSTANT FINAL)
  Q_PROPERTY(double underHeadingRow READ underHeadingRow CONSTANT FINAL)
  Q_PROPERTY(double underDescription READ underDescription CONSTANT FINAL)
  Q_PROPERTY(double aboveError READ aboveError CONSTANT FINAL)
  Q_PROPERTY(QColor amber READ amber CONSTANT FINAL)
  Q_PROPERTY(sdkui::TextStyle* errorStyle READ errorStyle CONSTANT FINAL)
  // The policy line and the gaps around it.
  Q_PROPERTY(double aroundPolicy READ aroundPolicy CONSTANT FINAL)
  Q_PROPERTY(double boxTextGap READ boxTextGap CONSTANT FINAL)
  // The text fields.
  Q_PROPERTY(double fieldRadius READ fieldRadius CONSTANT FINAL)
  Q_PROPERTY(double fieldFrame READ fieldFrame CONSTANT FINAL)
  Q_PROPERTY(double fieldPadding READ fieldPadding CONSTANT FINAL)
  Q_PROPERTY(QColor fieldFill READ fieldFill CONSTANT FINAL)
  Q_PROPERTY(int detailsLines READ detailsLines CONSTANT FINAL)
  // The most characters each field takes: an e-mail address and a transaction ID are short, and
  // the details are a few sentences.
  Q_PROPERTY(int lineFieldLength READ lineFieldLength CONSTANT FINAL)
  Q_PROPERTY(int detailsLength READ detailsLength CONSTANT FINAL)
  // The receipt control.
  Q_PROPERTY(double receiptRadius READ receiptRadius CONSTANT FINAL)
  Q_PROPERTY(double receiptBox READ receiptBox CONSTANT FINAL)
  Q_PROPERTY(double receiptMargin READ receiptMargin CONSTANT FINAL)

 public:
  using QObject::QObject;

  // In the wide layout the logo, the gap and the content make a row of 137 + 20 + 450 = 607. On an
  // 801 display with margins of 24 it starts at 24 + (753 - 607) / 2 = 97, which puts the heading
  // at 254.
  static constexpr double kLogoWidth = 137;
  static constexpr double kAboveHeading = 20;
  static constexpr double kUnderHeading = 10;
  static constexpr double kAboveWideRow = 100;
  static constexpr double kLogoContentGap = 20;
  static constexpr double kAboveFormLine = 30;
  static constexpr double kBarWidth = 16;
  static constexpr double kBarHeight = 4;
  static constexpr double kAboveBar = 4;
  static constexpr double kHeadingRowGap = 8;
  static constexpr double kUnderHeadingRow = 5;
  static constexpr double kUnderDescription = 15;
  static constexpr double kAboveError = 5;
  // The same colour as kFieldFilledFrame but a constant of its own, so changing one leaves the
  // other as it is.
  static constexpr Argb kAmber = 0xFFFFAB00;
  static constexpr int kErrorWeight = 600;
  static constexpr double kAroundPolicy = 30;
  static constexpr double kBoxTextGap = 10;
  static constexpr double kFieldRadius = 5;
  static constexpr double kFieldFrame = 1;
  // The tests find the details field's frame by going this far out from its text; the screen test
  // has the 20 written out, so it must follow a change here.
  static constexpr double kFieldPadding = 20;
  static constexpr Argb kFieldFill = 0x80000000;
  // Past this the field scrolls: 12 lines stand as high as 8, which is one line's height plus 7
  // more.
  static constexpr int kDetailsLines = 8;
  // Counted in UTF-16 units, and a surrogate pair is never split: after 255 letters an emoji of
  // two units would make 257, so it is left out whole.
  static constexpr int kLineFieldLength = 256;
  static constexpr int kDetailsLength = 2000;
  static constexpr double kReceiptRadius = 8;
  // Taken from the layout header, so the box on screen and the size a picture is scaled to cannot
  // drift apart.
  static constexpr double kReceiptBox = kReceiptBoxSide;
  static constexpr double kReceiptMargin = 10;

  static double logoWidth() { return kLogoWidth; }
  static double aboveHeading() { return kAboveHeading; }
  static double underHeading() { return kUnderHeading; }
  static double aboveWideRow() { return kAboveWideRow; }
  static double logoContentGap() { return kLogoContentGap; }
  static double aboveFormLine() { return kAboveFormLine; }
  static double barWidth() { return kBarWidth; }
  static double barHeight() { return kBarHeight; }
  static double aboveBar() { return kAboveBar; }
  static double headingRowGap() { return kHeadingRowGap; }
  static double underHeadingRow() { return kUnderHeadingRow; }
  static double underDescription() { return kUnderDescription; }
  static double aboveError() { return kAboveError; }
  static double aroundPolicy() { return kAroundPolicy; }
  static double boxTextGap() { return kBoxTextGap; }
  static double fieldRadius() { return kFieldRadius; }
  static double fieldFrame() { return kFieldFrame; }
  static double fieldPadding() { return kFieldPadding; }
  static int detailsLines() { return kDetailsLines; }
  static int lineFieldLength() { return kLineFieldLength; }
  static int detailsLength() { return kDetailsLength; }
  static double receiptRadius() { return kReceiptRadius; }
  static double receiptBox() { return kReceiptBox; }
  static double receiptMargin() { return kReceiptMargin; }
  static QColor amber() { return QColor::fromRgba(kAmber); }
  // fromRgba() keeps the alpha byte, 0x80 or about half; QColor's constructor from a QRgb would
  // drop it and give solid black.
  static QColor fieldFill() { return QColor::fromRgba(kFieldFill); }
  // T.miniHeading in red and of weight 600.
  TextStyle* errorStyle() { return &errorStyle_; }

  Q_INVOKABLE static bool wide(double displayWidth) { return isWideLayout(displayWidth); }
  Q_INVOKABLE static double contentWidth(bool wide, double room) {
    // The sdkui:: is needed: inside the class the plain name means this very function, which would
    // call itself without end. A wide layout gives 450; a narrow one with 342 of room gives 342.
    return sdkui::contentWidth(wide, room);
  }
  Q_INVOKABLE static double offsetShowing(double offset, double viewHeight, double top,
                                          double bottom) {
    // Qualified for the same reason as contentWidth(). With offset 0 and a view 500 high, rows
    // from 600 to 650 give 150.
    return sdkui::offsetShowing(offset, viewHeight, top, bottom);
  }
  Q_INVOKABLE static QString fieldDescription(const QString& hint, const QString& error) {
    return sdkui::fieldDescription(hint, error);
  }

 private:
  // A member rather than a new object per call, so the pointer errorStyle() gives out stays the
  // same and lasts as long as this singleton.
  TextStyle errorStyle_{kErrorColor, TextStyle::kDefaultSize, kErrorWeight, 1.5};
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_LOOK_H
