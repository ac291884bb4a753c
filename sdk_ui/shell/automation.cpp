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
#include "widgets/spinner_ring.h"

namespace sdkui {
namespace {

// Depth first, the topmost item first: later children are drawn over earlier ones.
const QQuickItem* findTopmost(const QQuickItem& item, const QString& name) {
  if (!item.isVisible() || item.opacity() <= 0) return nullptr;
  if (accessibleName(item) == name && drawnOpacity(item) > 0) return &item;
  const QList<QQuickItem*> children = item.childItems();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (const QQuickItem* found = findTopmost(**it, name)) return found;
  }
  return nullptr;
}

// Lays out what is waiting for it, parents before children, so that bounds are those of the next
// frame even when asked before it is drawn.
void polishTree(QQuickItem& item) {
  item.ensurePolished();
  for (QQuickItem* child : item.childItems()) polishTree(*child);
}

// Milliseconds for event timestamps, which tap handling reads to tell taps from long presses.
ulong eventTime() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return static_cast<ulong>(clock.elapsed());
}

void sendMouse(QQuickWindow& window, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  const QPointF global = window.mapToGlobal(position);
  QMouseEvent event(type, position, position, global, button, buttons, Qt::NoModifier);
  event.setTimestamp(eventTime());
  QCoreApplication::sendEvent(&window, &event);
}

}  // namespace

QString accessibleName(const QQuickItem& item) {
  // Accessible.name lives on the item's attached object, which is a child of the item.
  for (const QObject* child : item.children()) {
    if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
      const QString name = child->property("name").toString();
      if (!name.isEmpty()) return name;
    }
  }
  if (item.inherits("QQuickText")) return item.property("text").toString();
  return {};
}

std::optional<QRectF> findByAccessibleName(QQuickWindow& window, const QString& name) {
  if (name.isEmpty()) return std::nullopt;  // every unnamed item would match
  polishTree(*window.contentItem());
  const QQuickItem* found = findTopmost(*window.contentItem(), name);
  if (found == nullptr) return std::nullopt;
  return found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
}

void deliverPointer(QQuickWindow& window, PointerPhase phase, QPointF position) {
  switch (phase) {
    case PointerPhase::kDown:
      sendMouse(window, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
      break;
    case PointerPhase::kMove:
      sendMouse(window, QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton);
      break;
    case PointerPhase::kUp:
      sendMouse(window, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
      break;
    case PointerPhase::kCancel: {
      const QPointF away(-100000, -100000);
      sendMouse(window, QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton);
      sendMouse(window, QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton);
      break;
    }
  }
}

void deliverText(QQuickWindow& window, const QString& text) {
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
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
  }
  commit(chunk);
}

std::optional<KeyStroke> keyStroke(int key, uint32_t modifiers) {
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

void deliverKey(QQuickWindow& window, const KeyStroke& stroke) {
  QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
  QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
  QCoreApplication::sendEvent(&window, &press);
  QCoreApplication::sendEvent(&window, &release);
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
  QTimer::singleShot(std::max(0, maxMs), &loop, &QEventLoop::quit);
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
  const QList<QQuickItem*> children = item.childItems();
  return std::any_of(children.begin(), children.end(),
                     [](const QQuickItem* child) { return loadingBelow(*child); });
}

}  // namespace

bool picturesLoading(QQuickWindow& window) { return loadingBelow(*window.contentItem()); }

bool waitForPictures(QQuickWindow& window, int maxMs) {
  QElapsedTimer clock;
  clock.start();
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
  if (!(pixelRatio > 0) || std::fabs(pixelRatio - window.devicePixelRatio()) < 1e-9) {
    return window.grabWindow();
  }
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
  painter.drawImage(QPoint(0, 0), result->image());
  painter.end();
  frame.setDevicePixelRatio(pixelRatio);
  return frame;
}

}  // namespace sdkui
