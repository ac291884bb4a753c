/*
 * Marks the differing pixels of two pictures in a map, one byte per pixel, and derives both the
 * verdict and the marked-up picture from it. comparePictures() counts the marks and finds their
 * bounds; differencePicture() paints them over a faded copy and calls comparePictures() for the
 * frame. Both bring the pictures to one 32-bit format and turn away unequal sizes before
 * mapDifferences(), which relies on both.
 */
#include "picture_compare.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace picture_check {

namespace {

// Both pictures in one format whose pixels can be read as 32-bit words.
QImage normalized(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A difference of exactly `channel` levels still counts as the same: with 24, 100 against 124
// passes and 100 against 125 differs.
bool pixelsDiffer(QRgb a, QRgb b, int channel) {
  return std::abs(qRed(a) - qRed(b)) > channel || std::abs(qGreen(a) - qGreen(b)) > channel ||
         std::abs(qBlue(a) - qBlue(b)) > channel || std::abs(qAlpha(a) - qAlpha(b)) > channel;
}

// One byte per pixel: 0 the same, 1 a lone differing pixel, 2 a differing pixel in a patch.
struct DifferenceMap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> marks;
  // Rows lie one after the other without padding. The coordinates are not checked, so callers stay
  // within width and height. The cast makes the product a size_t, which large pictures could
  // overflow as an int.
  uint8_t at(int x, int y) const { return marks[static_cast<size_t>(y) * width + x]; }
};

// Works in two passes, since a pixel's neighbours can be counted only once all differing pixels
// are known. Rows and columns run to the size of `reference` for both pictures, so they must have
// the same size and be normalized.
DifferenceMap mapDifferences(const QImage& reference, const QImage& picture,
                             const Tolerance& tolerance) {
  DifferenceMap map{reference.width(), reference.height(), {}};
  map.marks.assign(static_cast<size_t>(map.width) * map.height, 0);
  for (int y = 0; y < map.height; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < map.width; ++x) {
      if (pixelsDiffer(a[x], b[x], tolerance.channel)) {
        map.marks[static_cast<size_t>(y) * map.width + x] = 1;
      }
    }
  }
  std::vector<uint8_t> patches = map.marks;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (map.at(x, y) == 0) continue;
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx;
          int ny = y + dy;
          if ((dx || dy) && nx >= 0 && ny >= 0 && nx < map.width && ny < map.height &&
              map.at(nx, ny) != 0) {
            ++neighbours;
          }
        }
      }
      // With the default of 4, a lone 3x3 block has 5 pixels in a patch: its centre has 8
      // differing neighbours and the middle of each side 5, while each corner has 3 and stays 1. A
      // lone 2x2 block has no patch pixel at all.
      if (neighbours >= tolerance.neighbours) patches[static_cast<size_t>(y) * map.width + x] = 2;
    }
  }
  map.marks = std::move(patches);
  return map;
}

}  // namespace

std::string Comparison::summary() const {
  if (sizesDiffer) return "the pictures have different sizes";
  std::string text = std::to_string(differing) + " pixels differ, " + std::to_string(inPatches) +
                     " of them in patches";
  if (!changed.isEmpty()) {
    text += ", within " + std::to_string(changed.width()) + "x" + std::to_string(changed.height()) +
            " at " + std::to_string(changed.x()) + "," + std::to_string(changed.y());
  }
  if (tooMuchNoise) text += "; more than lone noise";
  return text;
}

Comparison comparePictures(const QImage& reference, const QImage& picture,
                           const Tolerance& tolerance) {
  Comparison result;
  result.pixels = static_cast<int64_t>(reference.width()) * reference.height();
  // Returns before any pixel is read; sizesDiffer alone makes same() false, and the counts stay 0.
  if (reference.size() != picture.size()) {
    result.sizesDiffer = true;
    return result;
  }
  const DifferenceMap map = mapDifferences(normalized(reference), normalized(picture), tolerance);
  // The bounds start inside out, so the first differing pixel sets all four. If none differs,
  // `right` stays -1 and `changed` stays empty.
  int left = map.width, top = map.height, right = -1, bottom = -1;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      uint8_t mark = map.at(x, y);
      if (mark == 0) continue;
      ++result.differing;
      if (mark == 2) ++result.inPatches;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= 0) result.changed = QRect(QPoint(left, top), QPoint(right, bottom));
  // Pixels in patches count here too. A 320x200 picture has 64000 pixels, so with a share of 0.01
  // the 641st differing pixel is too much.
  result.tooMuchNoise = result.differing > tolerance.share * static_cast<double>(result.pixels);
  return result;
}

QImage differencePicture(const QImage& reference, const QImage& picture,
                         const Tolerance& tolerance) {
  const QImage before = normalized(reference);
  const QImage after = normalized(picture);
  // Grey first, then back to 32-bit pixels, as the marks below are coloured and written as QRgb
  // words.
  QImage out = after.convertToFormat(QImage::Format_Grayscale8)
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter fade(&out);
    // White at alpha 170 of 255 leaves a third of the grey: black becomes about 170 and white
    // stays 255, so the marks stand out even on a dark screen.
    fade.fillRect(out.rect(), QColor(255, 255, 255, 170));
  }
  if (before.size() != after.size()) return out;
  const DifferenceMap map = mapDifferences(before, after, tolerance);
  for (int y = 0; y < map.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < map.width; ++x) {
      if (map.at(x, y) == 2) line[x] = qRgb(255, 0, 255);
      if (map.at(x, y) == 1) line[x] = qRgb(255, 140, 0);
    }
  }
  const Comparison comparison = comparePictures(reference, picture, tolerance);
  if (!comparison.changed.isEmpty()) {
    QPainter frame(&out);
    frame.setPen(QPen(QColor(255, 0, 0), 2));
    // The margin of 3 keeps the frame, 2 pixels wide, off the marked pixels.
    frame.drawRect(comparison.changed.adjusted(-3, -3, 3, 3));
  }
  return out;
}

}  // namespace picture_check
