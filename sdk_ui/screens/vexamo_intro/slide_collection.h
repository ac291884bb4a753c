// Which of the four slides the host has filled in: a slide is shown only while its heading is not
// empty, and the shown ones close up in slide order.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_COLLECTION_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_COLLECTION_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace sdkui {

// One slide's texts and pictures; the views read a slide as the value type slideTexts.
struct SlideTexts {
  Q_GADGET
  QML_VALUE_TYPE(slideTexts)
  Q_PROPERTY(QString logo MEMBER logo FINAL)
  Q_PROPERTY(QString heading MEMBER heading FINAL)
  Q_PROPERTY(QString subheading MEMBER subheading FINAL)
  Q_PROPERTY(QString background MEMBER background FINAL)

 public:
  QString logo = {};
  QString heading = {};
  QString subheading = {};
  QString background = {};

  friend bool operator==(const SlideTexts&, const SlideTexts&) = default;
};

inline constexpr int kSlideCount = 4;

std::vector<SlideTexts> shownSlides(const std::array<SlideTexts, kSlideCount>& slides);

// The three arrangements of the screen: the loading view while the host reports progress, one
// slide over its picture, or the pages with their dots (also when no slide is shown).
enum class IntroView { kLoading, kSingleSlide, kPaged };

IntroView chooseView(const QString& loading, size_t shownCount);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_COLLECTION_H
