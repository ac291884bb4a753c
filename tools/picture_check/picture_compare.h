// Compares a picture of a screen with its reference. Two drawings of the same screen on two
// machines may differ by a few levels of a colour channel where edges are smoothed, and by a lone
// pixel here and there; a moved box, a missing text, a changed colour or another picture change
// whole patches of pixels. The tolerance lets the first through and catches the second:
//   - a pixel differs when one of its channels (red, green, blue, alpha) differs by more than
//     `channel` levels of 255: rounding in smoothed edges and gradients stays below that;
//   - the pictures differ when a differing pixel has `neighbours` or more differing pixels among
//     its eight (a patch, where a line of smoothed edge has two), or when more than `share` of
//     all pixels differ (too much lone noise to be noise).
#ifndef PICTURE_CHECK_PICTURE_COMPARE_H
#define PICTURE_CHECK_PICTURE_COMPARE_H

#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>

namespace picture_check {

struct Tolerance {
  int channel = 24;
  int neighbours = 4;
  double share = 0.01;
};

struct Comparison {
  bool sizesDiffer = false;
  int64_t pixels = 0;     // in the reference
  int64_t differing = 0;  // beyond the channel tolerance
  int64_t inPatches = 0;  // of the differing pixels, those with enough differing neighbours
  QRect changed;          // around every differing pixel
  bool tooMuchNoise = false;

  bool same() const { return !sizesDiffer && inPatches == 0 && !tooMuchNoise; }
  // What differs, in words: "812 pixels differ, 640 of them in patches, within 60x20 at 10,200".
  std::string summary() const;
};

Comparison comparePictures(const QImage& reference, const QImage& picture,
                           const Tolerance& tolerance = {});

// The picture, faded to grey so that the screen can still be told, with its differing pixels
// drawn in magenta (patches) and orange (lone pixels), and a red frame around what changed.
QImage differencePicture(const QImage& reference, const QImage& picture,
                         const Tolerance& tolerance = {});

}  // namespace picture_check

#endif  // PICTURE_CHECK_PICTURE_COMPARE_H
