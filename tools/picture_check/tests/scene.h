// A small screen drawn for the tests: a gradient background, a heading and a button with its
// title, each of which a case can move, recolour or leave out.
#ifndef PICTURE_CHECK_TESTS_SCENE_H
#define PICTURE_CHECK_TESTS_SCENE_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace picture_check {

struct Scene {
  QColor top{20, 40, 90};
  QColor bottom{5, 10, 30};
  bool heading = true;
  QColor headingColor{255, 255, 255};
  int buttonDx = 0;
  int buttonDy = 0;
  QColor buttonColor{250, 176, 30};

  QImage draw() const {
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 200);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    QFont font = painter.font();
    font.setBold(true);
    if (heading) {
      font.setPixelSize(20);
      painter.setFont(font);
      painter.setPen(headingColor);
      painter.drawText(QRect(20, 30, 280, 30), Qt::AlignLeft | Qt::AlignVCenter, "Update ready");
    }
    const QRectF button(40 + buttonDx, 120 + buttonDy, 240, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(buttonColor);
    painter.drawRoundedRect(button, 6, 6);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(button, Qt::AlignCenter, "SIGN IN");
    return image;
  }
};

}  // namespace picture_check

#endif  // PICTURE_CHECK_TESTS_SCENE_H
