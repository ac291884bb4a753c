// The intro screen's fixed numbers and the rules its views bind to: the slide column, the dots,
// the gaps around them, the fades of texts and dots, the picture for the display's orientation.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_LOOK_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace sdkui {

// A slide's elements: the gap under the logo (the shared look's, drawn at its fixed width) and
// the one under the heading.
inline constexpr double kIntroLogoGap = 20;
inline constexpr double kIntroHeadingGap = 10;
// The gap between the slide's texts and the controls when one slide shows alone.
inline constexpr double kIntroTextsToControlsGap = 20;
// The widest the column of texts and controls grows.
inline constexpr double kIntroColumnMaxWidth = 400;
// The least margin around the lone slide's block, inside the safe area or not.
inline constexpr double kIntroBlockMinMargin = 24;
// The page dots: a filled circle in a wider slot, with gaps above and below the row; without
// dots, one gap stands in for the row.
inline constexpr double kIntroDotDiameter = 10;
inline constexpr double kIntroDotSlotWidth = 20;
inline constexpr double kIntroDotGap = 24;
inline constexpr double kIntroNoDotsGap = 48;
// The margin around the sign-up text, which is also its tap area.
inline constexpr double kIntroSignUpMargin = 24;
// How long a tapped dot's page takes to slide into view.
inline constexpr int kIntroDotMoveMs = 300;

// The column's width in the space it is offered.
double introColumnWidth(double available);
// A margin of the lone slide's block: the safe-area inset, at least the minimum.
double blockMargin(double inset);

class IntroLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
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

  static double logoGap() { return kIntroLogoGap; }
  static double headingGap() { return kIntroHeadingGap; }
  static double textsToControlsGap() { return kIntroTextsToControlsGap; }
  static double dotDiameter() { return kIntroDotDiameter; }
  static double dotSlotWidth() { return kIntroDotSlotWidth; }
  static double dotGap() { return kIntroDotGap; }
  static double noDotsGap() { return kIntroNoDotsGap; }
  static double signUpMargin() { return kIntroSignUpMargin; }

  Q_INVOKABLE static double columnWidth(double available) { return introColumnWidth(available); }
  Q_INVOKABLE static double margin(double inset) { return blockMargin(inset); }
  Q_INVOKABLE static double textOpacity(double position, int slide);
  Q_INVOKABLE static double dotOpacity(double position, int slide);
  // The background path for a view of this size ("[orientation]" resolved).
  Q_INVOKABLE static QString orientImage(double width, double height, const QString& path);
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_LOOK_H
