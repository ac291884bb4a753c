// The controller of the intro's horizontally paged view, shared by the pages, the fading texts
// and the dots. The view reports its offset and width; the controller turns them into the page
// position, remembers the page across rebuilds and turns of the display, and steers the view
// during an animated move to a page.
//
// The view binds its contentX to `steerX` while `steering` holds, and reports contentX and its
// width back at all times.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_PAGE_CONTROLLER_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_PAGE_CONTROLLER_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantAnimation>
#include <functional>

namespace sdkui {

class PageController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("a screen state owns its page controller")
  Q_PROPERTY(double contentX READ contentX WRITE setContentX NOTIFY positionChanged FINAL)
  Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY positionChanged FINAL)
  // The page as a real number, fractional during a swipe; 0 until the view has a width.
  Q_PROPERTY(double position READ position NOTIFY positionChanged FINAL)
  // The page nearest to the position.
  Q_PROPERTY(int currentPage READ currentPage NOTIFY positionChanged FINAL)
  Q_PROPERTY(bool steering READ steering NOTIFY steeringChanged FINAL)
  Q_PROPERTY(double steerX READ steerX NOTIFY steeringChanged FINAL)

 public:
  explicit PageController(QObject* parent = nullptr);

  double contentX() const { return contentX_; }
  void setContentX(double x);
  double viewWidth() const { return viewWidth_; }
  void setViewWidth(double width);

  // How many pages the view shows.
  int pageCount() const { return pageCount_; }
  // The view's pages change to `count`, which `makePages` brings about (the rows of the view's
  // model). A new number keeps the page shown, or the last one when it is gone: the view makes
  // its pages anew and starts again at the first, which is not taken as a move of the user's,
  // and it is steered back.
  void setPageCount(int count, const std::function<void()>& makePages);

  double position() const;
  int currentPage() const;
  bool steering() const { return steering_; }
  double steerX() const { return steerX_; }

  // Moves the view to `page` in 300 ms on the ease curve; to the page already shown, nothing
  // moves. Before the view has a width, the page is taken at once.
  Q_INVOKABLE void animateToPage(int page);

 signals:
  void positionChanged();
  void steeringChanged();

 private:
  void steerTo(double x);
  void stopSteering();

  double contentX_ = 0;
  double viewWidth_ = 0;
  int page_ = 0;  // the page to return to when the view is laid out anew
  int pageCount_ = 0;
  bool countChanging_ = false;  // while the view makes its pages anew
  bool steering_ = false;
  double steerX_ = 0;
  QVariantAnimation animation_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_PAGE_CONTROLLER_H
