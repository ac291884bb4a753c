// What a Button shows for its flags and press state, for the QML view to bind to.
#ifndef SDK_UI_WIDGETS_BUTTON_LOOK_H
#define SDK_UI_WIDGETS_BUTTON_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

#include "widgets/button_colors.h"
#include "widgets/text_styles.h"

namespace sdkui {

class ButtonLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool primary MEMBER primary_ NOTIFY changed FINAL)
  Q_PROPERTY(bool error MEMBER error_ NOTIFY changed FINAL)
  Q_PROPERTY(bool issue MEMBER issue_ NOTIFY changed FINAL)
  Q_PROPERTY(bool disabled MEMBER disabled_ NOTIFY changed FINAL)
  Q_PROPERTY(bool loading MEMBER loading_ NOTIFY changed FINAL)
  Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY changed FINAL)
  Q_PROPERTY(bool tiny MEMBER tiny_ NOTIFY changed FINAL)
  Q_PROPERTY(QColor fill READ fill NOTIFY changed FINAL)
  Q_PROPERTY(QColor border READ border NOTIFY changed FINAL)
  Q_PROPERTY(QColor text READ text NOTIFY changed FINAL)
  // The display's text scale and the label's height (title and subtitle) as drawn at it.
  Q_PROPERTY(double textScale MEMBER textScale_ NOTIFY changed FINAL)
  Q_PROPERTY(double labelHeight MEMBER labelHeight_ NOTIFY changed FINAL)
  Q_PROPERTY(double height READ height NOTIFY changed FINAL)
  Q_PROPERTY(bool labelWraps READ labelWraps NOTIFY changed FINAL)
  Q_PROPERTY(double padding READ padding NOTIFY changed FINAL)
  Q_PROPERTY(bool detectsTaps READ detectsTaps NOTIFY changed FINAL)
  Q_PROPERTY(bool actsOnTap READ actsOnTap NOTIFY changed FINAL)
  Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT FINAL)
  Q_PROPERTY(double borderWidth READ borderWidth CONSTANT FINAL)
  Q_PROPERTY(double spinnerRadius READ spinnerRadius CONSTANT FINAL)
  // The title's style (size 12, extra bold, lines 1.432 times the size) and the subtitle's
  // (size 14, regular); their colour is the button's text colour, not the style's.
  Q_PROPERTY(sdkui::TextStyle* titleStyle READ titleStyle CONSTANT FINAL)
  Q_PROPERTY(sdkui::TextStyle* subtitleStyle READ subtitleStyle CONSTANT FINAL)

 public:
  using QObject::QObject;

  QColor fill() const;
  QColor border() const;
  QColor text() const;
  double height() const { return buttonHeight(tiny_, textScale_, labelHeight_); }
  bool labelWraps() const { return buttonLabelWraps(textScale_); }
  double padding() const { return buttonMetrics(tiny_).padding; }
  bool detectsTaps() const { return buttonTaps(loading_, disabled_).detects; }
  bool actsOnTap() const { return buttonTaps(loading_, disabled_).acts; }
  static double cornerRadius() { return kButtonCornerRadius; }
  static double borderWidth() { return kButtonBorderWidth; }
  static double spinnerRadius() { return kButtonSpinnerRadius; }
  TextStyle* titleStyle() { return &titleStyle_; }
  TextStyle* subtitleStyle() { return &subtitleStyle_; }

 signals:
  void changed();

 private:
  ButtonColors colors() const;

  bool primary_ = false;
  bool error_ = false;
  bool issue_ = false;
  bool disabled_ = false;
  bool loading_ = false;
  bool pressed_ = false;
  bool tiny_ = false;
  double textScale_ = 1;
  double labelHeight_ = 0;
  TextStyle titleStyle_{TextStyle::kDefaultColor, 12, 800, 1.432};
  TextStyle subtitleStyle_{TextStyle::kDefaultColor, 14, 400, 0};
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_BUTTON_LOOK_H
