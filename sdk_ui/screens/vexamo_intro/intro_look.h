// The intro screen's fixed numbers and the rules its views bind to: the slide column, the dots,
// the gaps around them, the fades of texts and dots, the picture for the display's orientation.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_LOOK_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace sdkui {

// A slide's elements: its logo's width, the gap under the logo and the one under the heading.
inline constexpr double kLogoWidth = 100;
inline constexpr double kLogoGap = 20;
inline constexpr double kHeadingGap = 10;
// The gap between the slide's texts and the controls when one slide shows alone.
inline constexpr double kTextsToControlsGap = 20;
// The widest the column of texts and controls grows.
inline constexpr double kColumnMaxWidth = 400;
// The least margin around the lone slide's block, inside the safe area or not.
inline constexpr double kBlockMinMargin = 24;
// The page dots: a filled circle in a wider slot, with gaps above and below the row; without
// dots, one gap stands in for the row.
inline constexpr double kDotDiameter = 10;
inline constexpr double kDotSlotWidth = 20;
inline constexpr double kDotGap = 24;
inline constexpr double kNoDotsGap = 48;
// The margin around the sign-up text, which is also its tap area.
inline constexpr double kSignUpMargin = 24;
// How long a tapped dot's page takes to slide into view.
inline constexpr int kDotMoveMs = 300;

// The column's width in the space it is offered.
double introColumnWidth(double available);
// A margin of the lone slide's block: the safe-area inset, at least the minimum.
double blockMargin(double inset);
// The height of a logo drawn kLogoWidth wide, from the picture's own size; 0 without a picture.
double logoHeight(double pictureWidth, double pictureHeight);

class IntroLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double logoWidth READ logoWidth CONSTANT FINAL)
  Q_PROPERTY(double logoGap READ logoGap CONSTANT FINAL)
  Q_PROPERTY(double headingGap READ headingGap CONSTANT FINAL)
  Q_PROPERTY(double textsToControlsGap READ textsToControlsGap CONSTANT FINAL)
  Q_PROPERTY(double dotDiameter READ dotDiameter CONSTANT FINAL)
  Q_PROPERTY(double dotSlotWidth READ dotSlotWidth CONSTANT FINAL)
  Q_PROPERTY(double dotGap READ dotGap CONSTANT FINAL)
  Q_PROPERTY(double noDotsGap READ noDotsGap CONSTANT FINAL)
  Q_PROPERTY(double signUpMargin READ signUpMargin CONSTANT FINAL)

 public:
  using QObject::QObject;

  static double logoWidth() { return kLogoWidth; }
  static double logoGap() { return kLogoGap; }
  static double headingGap() { return kHeadingGap; }
  static double textsToControlsGap() { return kTextsToControlsGap; }
  static double dotDiameter() { return kDotDiameter; }
  static double dotSlotWidth() { return kDotSlotWidth; }
  static double dotGap() { return kDotGap; }
  static double noDotsGap() { return kNoDotsGap; }
  static double signUpMargin() { return kSignUpMargin; }

  Q_INVOKABLE static double columnWidth(double available) { return introColumnWidth(available); }
  Q_INVOKABLE static double margin(double inset) { return blockMargin(inset); }
  Q_INVOKABLE static double logoHeightFor(double pictureWidth, double pictureHeight) {
    return logoHeight(pictureWidth, pictureHeight);
  }
  Q_INVOKABLE static double textOpacity(double position, int slide);
  Q_INVOKABLE static double dotOpacity(double position, int slide);
  // The background path for a view of this size ("[orientation]" resolved).
  Q_INVOKABLE static QString orientImage(double width, double height, const QString& path);
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_LOOK_H
