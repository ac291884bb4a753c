#include "shell/automation.h"

#include <sdkui/sdkui.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "widgets/drawn_opacity.h"
#include "widgets/off_thread_picture.h"
#include "widgets/spinner_ring.h"
#include "widgets/tap_target.h"

namespace sdkui {
namespace {

// The children of `item` from the topmost down: the reverse of the order they are drawn in,
// which is by z, and among equal z the order of the children.
QList<QQuickItem*> topmostFirst(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  std::reverse(children.begin(), children.end());
  return children;
}

// Depth first, the topmost item first.
const QQuickItem* findTopmost(const QQuickItem& item, const QString& name) {
  if (!item.isVisible() || item.opacity() <= 0) return nullptr;
  if (accessibleName(item) == name && drawnOpacity(item) > 0) return &item;
  for (const QQuickItem* child : topmostFirst(item)) {
    if (const QQuickItem* found = findTopmost(*child, name)) return found;
  }
  return nullptr;
}

// Lays out what is waiting for it, parents before children, so that bounds are those of the next
// frame even when asked before it is drawn.
void polishTree(QQuickItem& item) {
  item.ensurePolished();
  for (QQuickItem* child : item.childItems()) polishTree(*child);
}

// Whether `item` takes a press itself: a mouse area, a text field, an item with a pointer handler
// of its own. Scrolling views are passed over: they take a press only where no control does; so
// are texts, which take one only on a link of their own.
bool takesPress(const QQuickItem& item) {
  if (item.inherits("QQuickFlickable")) return false;
  if (!item.inherits("QQuickText") && (item.acceptedMouseButtons() & Qt::LeftButton)) return true;
  const QObjectList& children = item.children();
  return std::any_of(children.begin(), children.end(), [](const QObject* child) {
    return child->inherits("QQuickPointerHandler") && child->property("enabled").toBool();
  });
}

// The item a press at `position` (window coordinates) reaches first, as Qt Quick delivers it:
// the topmost visible and enabled item there that takes presses, inside every item that clips.
const QQuickItem* pressReceiver(const QQuickItem& item, QPointF position) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool inside = item.contains(item.mapFromScene(position));
  if (item.clip() && !inside) return nullptr;
  for (const QQuickItem* child : topmostFirst(item)) {
    if (const QQuickItem* found = pressReceiver(*child, position)) return found;
  }
  return inside && takesPress(item) ? &item : nullptr;
}

bool isWithin(const QQuickItem* item, const QQuickItem* outer) {
  for (; item != nullptr; item = item->parentItem()) {
    if (item == outer) return true;
  }
  return false;
}

// The control a receiver belongs to: the tappable control around it, else the receiver itself.
const QQuickItem* controlOf(const QQuickItem* receiver) {
  for (const QQuickItem* item = receiver; item != nullptr; item = item->parentItem()) {
    if (qobject_cast<const TapTarget*>(item) != nullptr) return item;
  }
  return receiver;
}

// The accessible name of `item`, or of the nearest item around it that has one.
QString nameAround(const QQuickItem* item) {
  for (; item != nullptr; item = item->parentItem()) {
    const QString name = accessibleName(*item);
    if (!name.isEmpty()) return name;
  }
  return {};
}

void sendMouse(QQuickWindow& window, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons, ulong time) {
  const QPointF global = window.mapToGlobal(position);
  QMouseEvent event(type, position, position, global, button, buttons, Qt::NoModifier);
  event.setTimestamp(time);
  QCoreApplication::sendEvent(&window, &event);
}

void sendKeys(QObject& receiver, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
              ulong time) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  press.setTimestamp(time);
  release.setTimestamp(time);
  QCoreApplication::sendEvent(&receiver, &press);
  QCoreApplication::sendEvent(&receiver, &release);
}

}  // namespace

ulong steadyEventTime() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return static_cast<ulong>(clock.elapsed()) + 1;
}

QString accessibleName(const QQuickItem& item) {
  // Accessible.name lives on the item's attached object, which is a child of the item.
  for (const QObject* child : item.children()) {
    // The attached type is private to Qt Quick, so it is recognised by its class name and read
    // through the property system.
    if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
      const QString name = child->property("name").toString();
      if (!name.isEmpty()) return name;
    }
  }
  // inherits() also takes types derived from Text, which an exact comparison of class names would
  // miss.
  if (item.inherits("QQuickText")) return item.property("text").toString();
  return {};
}

std::optional<QRectF> findByAccessibleName(QQuickWindow& window, const QString& name) {
  if (name.isEmpty()) return std::nullopt;  // every unnamed item would match
  polishTree(*window.contentItem());
  const QQuickItem* found = findTopmost(*window.contentItem(), name);
  if (found == nullptr) return std::nullopt;
  // Mapping applies the position, scale and rotation of the item and those around it; for a
  // rotated item the result is the rectangle that encloses it.
  return found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
}

PressCheck checkPress(QQuickWindow& window, const QString& name, QPointF position) {
  if (name.isEmpty()) return {PressCheck::Outcome::kNotFound, {}};
  polishTree(*window.contentItem());
  const QQuickItem* named = findTopmost(*window.contentItem(), name);
  if (named == nullptr) return {PressCheck::Outcome::kNotFound, {}};
  if (!QRectF(QPointF(0, 0), window.size()).contains(position)) {
    return {PressCheck::Outcome::kOutside, {}};
  }
  const QQuickItem* receiver = pressReceiver(*window.contentItem(), position);
  // A control takes the presses of what lies inside it (a button its title), and an item takes
  // those of its own parts (a paragraph's link).
  if (receiver == nullptr || isWithin(receiver, named) || isWithin(named, controlOf(receiver))) {
    return {PressCheck::Outcome::kReaches, {}};
  }
  return {PressCheck::Outcome::kTakenBy, nameAround(controlOf(receiver))};
}

namespace {

// Every visible item named `name` lies within `control`.
bool onlyWithin(const QQuickItem& item, const QString& name, const QQuickItem* control) {
  if (!item.isVisible() || item.opacity() <= 0) return true;
  if (accessibleName(item) == name && drawnOpacity(item) > 0 && !isWithin(&item, control)) {
    return false;
  }
  const QList<QQuickItem*> children = item.childItems();
  return std::all_of(children.begin(), children.end(),
                     [&](const QQuickItem* child) { return onlyWithin(*child, name, control); });
}

void collectFieldTexts(const QQuickItem& item, std::vector<QString>& texts) {
  if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
    texts.push_back(item.property("text").toString());
  }
  for (const QQuickItem* child : item.childItems()) collectFieldTexts(*child, texts);
}

}  // namespace

std::optional<QString> tapNameAt(QQuickWindow& window, QPointF press, const QRectF& reachable) {
  polishTree(*window.contentItem());
  const QQuickItem* control = controlOf(pressReceiver(*window.contentItem(), press));
  if (qobject_cast<const TapTarget*>(control) == nullptr) return std::nullopt;
  const QString name = accessibleName(*control);
  if (name.isEmpty() || findTopmost(*window.contentItem(), name) != control ||
      !onlyWithin(*window.contentItem(), name, control)) {
    return std::nullopt;
  }
  const QPointF middle = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
  if (!reachable.contains(middle)) return std::nullopt;
  const QQuickItem* atMiddle = controlOf(pressReceiver(*window.contentItem(), middle));
  if (atMiddle != control) return std::nullopt;
  return name;
}

std::vector<QString> fieldTexts(QQuickWindow& window) {
  std::vector<QString> texts;
  collectFieldTexts(*window.contentItem(), texts);
  return texts;
}

void deliverPointer(QQuickWindow& window, PointerPhase phase, QPointF position, ulong time) {
  switch (phase) {
    case PointerPhase::kDown:
      sendMouse(window, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton, time);
      break;
    case PointerPhase::kMove:
      sendMouse(window, QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton, time);
      break;
    case PointerPhase::kUp:
      sendMouse(window, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton, time);
      break;
    case PointerPhase::kCancel: {
      const QPointF away(-100000, -100000);
      sendMouse(window, QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton, time);
      sendMouse(window, QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton, time);
      break;
    }
  }
}

void deliverText(QQuickWindow& window, const QString& text, ulong time) {
  auto commit = [&](const QString& chunk) {
    if (chunk.isEmpty()) return;
    if (QObject* focus = window.focusObject()) {
      QInputMethodEvent event;
      event.setCommitString(chunk);
      QCoreApplication::sendEvent(focus, &event);
    }
  };
  QString chunk;
  for (QChar c : text) {
    if (c != u'\b') {
      chunk += c;
      continue;
    }
    commit(chunk);
    chunk.clear();
    sendKeys(window, Qt::Key_Backspace, Qt::NoModifier, QString(), time);
  }
  commit(chunk);
}

std::optional<KeyStroke> keyStroke(int key, uint32_t modifiers) {
  // One undefined bit refuses the whole stroke, even when Shift is set beside it.
  if ((modifiers & ~uint32_t{SDKUI_KEY_MOD_SHIFT}) != 0) return std::nullopt;
  const bool shift = (modifiers & SDKUI_KEY_MOD_SHIFT) != 0;
  const Qt::KeyboardModifiers held = shift ? Qt::ShiftModifier : Qt::NoModifier;
  switch (key) {
    case SDKUI_KEY_TAB:
      // Qt names Shift+Tab a key of its own.
      return KeyStroke{shift ? Qt::Key_Backtab : Qt::Key_Tab, held, QStringLiteral("\t")};
    case SDKUI_KEY_ENTER:
      return KeyStroke{Qt::Key_Return, held, QStringLiteral("\r")};
    case SDKUI_KEY_SPACE:
      return KeyStroke{Qt::Key_Space, held, QStringLiteral(" ")};
    case SDKUI_KEY_ESCAPE:
      return KeyStroke{Qt::Key_Escape, held, QStringLiteral("\x1b")};
    default:
      return std::nullopt;
  }
}

void deliverKey(QQuickWindow& window, const KeyStroke& stroke, ulong time) {
  sendKeys(window, stroke.key, stroke.modifiers, stroke.text, time);
}

bool waitForFrame(QQuickWindow& window, int maxMs) {
  QEventLoop loop;
  bool drawn = false;
  // Queued: with a threaded render loop the signal comes from the render thread.
  auto connection = QObject::connect(
      &window, &QQuickWindow::frameSwapped, &loop,
      [&] {
        drawn = true;
        loop.quit();
      },
      Qt::QueuedConnection);
  // The loop is the timer's context, so when the frame comes first the pending timeout is dropped
  // with the loop. `drawn` then tells which of the two ended the wait.
  QTimer::singleShot(std::max(0, maxMs), &loop, &QEventLoop::quit);
  // Without this request an unchanged window might draw nothing and the wait would run into its
  // timeout.
  window.update();
  loop.exec();
  QObject::disconnect(connection);
  return drawn;
}

namespace {

// Image.status while the picture is read.
constexpr int kImageLoading = 2;

bool loadingBelow(const QQuickItem& item) {
  if (item.inherits("QQuickImageBase") && item.property("status").toInt() == kImageLoading) {
    return true;
  }
  if (const auto* picture = dynamic_cast<const OffThreadPicture*>(&item)) {
    if (picture->readingPicture()) return true;
  }
  const QList<QQuickItem*> children = item.childItems();
  return std::any_of(children.begin(), children.end(),
                     [](const QQuickItem* child) { return loadingBelow(*child); });
}

}  // namespace

bool picturesLoading(QQuickWindow& window) { return loadingBelow(*window.contentItem()); }

bool waitForPictures(QQuickWindow& window, int maxMs) {
  QElapsedTimer clock;
  clock.start();
  // Pictures are checked before the clock, so a `maxMs` of 0 still gives true when nothing is
  // loading. Otherwise the tree is asked again about every 2 ms, or sooner when less time is left.
  while (picturesLoading(window)) {
    const qint64 left = maxMs - clock.elapsed();
    if (left <= 0) return false;
    // A finished picture reaches the UI thread as an event.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::min<qint64>(left, 2)), &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

QImage grabFrame(QQuickWindow& window, double pixelRatio, int maxMs) {
  QElapsedTimer clock;
  clock.start();
  waitForPictures(window, maxMs);
  maxMs = static_cast<int>(std::max<qint64>(0, maxMs - clock.elapsed()));
  const SpinnersAtRest atRest(*window.contentItem());
  // Drawn afresh, never taken from the window: the window's software drawing repaints only the
  // patches that changed since its last frame, so a frame taken from it depends on the frames
  // before it (a picture scaled across the edge of a patch comes out a shade apart, and a link's
  // underline is there or not).
  if (!(pixelRatio > 0)) pixelRatio = window.devicePixelRatio();
  QQuickItem* content = window.contentItem();
  const QSize target(static_cast<int>(std::lround(content->width() * pixelRatio)),
                     static_cast<int>(std::lround(content->height() * pixelRatio)));
  if (target.isEmpty()) return {};
  QSharedPointer<QQuickItemGrabResult> result = content->grabToImage(target);
  if (!result) return {};
  QEventLoop loop;
  bool ready = false;
  QObject::connect(result.data(), &QQuickItemGrabResult::ready, &loop, [&] {
    ready = true;
    loop.quit();
  });
  QTimer::singleShot(std::max(0, maxMs), &loop, &QEventLoop::quit);
  loop.exec();
  if (!ready) return {};
  // The grab holds the items only; the window's colour lies beneath them on screen.
  QImage frame(target, QImage::Format_ARGB32_Premultiplied);
  frame.fill(window.color());
  QPainter painter(&frame);
  // A grab without transparency may hold anything in its pixels' alpha; it is opaque.
  const QImage grabbed = result->image();
  painter.drawImage(QPoint(0, 0), grabbed.hasAlphaChannel()
                                      ? grabbed
                                      : grabbed.convertToFormat(QImage::Format_ARGB32));
  painter.end();
  frame.setDevicePixelRatio(pixelRatio);
  // Over an opaque window the frame is opaque, and is written without an alpha channel.
  return window.color().alpha() == 255 ? frame.convertToFormat(QImage::Format_RGB32) : frame;
}

}  // namespace sdkui
