// The module's three text styles, T.body, T.heading and T.miniHeading. A StyledText takes one of
// them; what a style leaves out comes from the default text style (white, size 14, regular,
// the font's natural line height).
#ifndef SDK_UI_WIDGETS_TEXT_STYLES_H
#define SDK_UI_WIDGETS_TEXT_STYLES_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <algorithm>
#include <cmath>

#include "widgets/button_colors.h"
#include "widgets/drawn_text.h"

namespace sdkui {

// A text size at the display's text scale, rounded to whole pixels (fonts take whole pixel
// sizes) and never under 1.
inline double scaledTextSize(double size, double textScale);

class TextStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the text styles are the members of T")
  Q_PROPERTY(QColor color READ color CONSTANT FINAL)
  Q_PROPERTY(double pixelSize READ pixelSize CONSTANT FINAL)
  Q_PROPERTY(int weight READ weight CONSTANT FINAL)
  // 0 when the style keeps the font's natural line height, else the height of a line in pixels.
  Q_PROPERTY(double lineHeight READ lineHeight CONSTANT FINAL)
  // Texts in this style head a screen; screen readers let their users jump between headings.
  Q_PROPERTY(bool heading READ heading CONSTANT FINAL)

 public:
  static constexpr Argb kDefaultColor = 0xFFFFFFFF;
  static constexpr double kDefaultSize = 14;
  static constexpr int kDefaultWeight = 400;

  // `lineHeightFactor` is the height of a line in multiples of the size; 0 keeps the natural one.
  TextStyle(Argb color, double pixelSize, int weight, double lineHeightFactor, bool heading = false)
      : color_(color),
        pixelSize_(pixelSize),
        weight_(weight),
        lineHeightFactor_(lineHeightFactor),
        heading_(heading) {}

  // The size and the line height (0: natural) at the display's text scale, as the texts draw
  // them: sizes are whole pixels.
  Q_INVOKABLE double pixelSizeAt(double textScale) const {
    return scaledTextSize(pixelSize_, textScale);
  }
  Q_INVOKABLE double lineHeightAt(double textScale) const {
    return lineHeightFactor_ * scaledTextSize(pixelSize_, textScale);
  }

  QColor color() const { return QColor::fromRgba(color_); }
  double pixelSize() const { return pixelSize_; }
  int weight() const { return weight_; }
  double lineHeight() const { return lineHeightFactor_ * pixelSize_; }
  bool heading() const { return heading_; }

 private:
  Argb color_;
  double pixelSize_;
  int weight_;
  double lineHeightFactor_;
  bool heading_;
};

class TextStyles : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(T)
  QML_SINGLETON
  Q_PROPERTY(sdkui::TextStyle* body READ body CONSTANT FINAL)
  Q_PROPERTY(sdkui::TextStyle* heading READ heading CONSTANT FINAL)
  Q_PROPERTY(sdkui::TextStyle* miniHeading READ miniHeading CONSTANT FINAL)
  // What text without a style of its own looks like.
  Q_PROPERTY(sdkui::TextStyle* plain READ plain CONSTANT FINAL)

 public:
  using QObject::QObject;

  // What of a text is drawn, and read to a screen reader (drawn_text.h).
  Q_INVOKABLE static QString drawn(const QString& text) { return drawnText(text); }
  Q_INVOKABLE static QString read(const QString& text) { return readText(text); }

  TextStyle* body() { return &body_; }
  TextStyle* heading() { return &heading_; }
  TextStyle* miniHeading() { return &miniHeading_; }
  TextStyle* plain() { return &plain_; }

 private:
  TextStyle body_{0xFFA8A8A8, TextStyle::kDefaultSize, TextStyle::kDefaultWeight, 1.3};
  TextStyle heading_{TextStyle::kDefaultColor, 24, 700, 1.0, /*heading=*/true};
  TextStyle miniHeading_{TextStyle::kDefaultColor, TextStyle::kDefaultSize, 400, 1.5};
  TextStyle plain_{TextStyle::kDefaultColor, TextStyle::kDefaultSize, TextStyle::kDefaultWeight, 0};
};

inline double scaledTextSize(double size, double textScale) {
  return std::max(1.0, std::round(size * textScale));
}

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_TEXT_STYLES_H
