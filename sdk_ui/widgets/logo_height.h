// A logo drawn at a fixed width (the notice's, the intro slides'): as high as the picture's own
// proportions make it at that width.
#ifndef SDK_UI_WIDGETS_LOGO_HEIGHT_H
#define SDK_UI_WIDGETS_LOGO_HEIGHT_H

namespace sdkui {

inline constexpr double kLogoWidth = 100;

// The height of a picture of `pictureWidth` x `pictureHeight` drawn kLogoWidth wide; 0 without a
// picture (a size that is not a positive number) and where the height would not be a finite
// number (a picture far taller than wide).
double logoHeight(double pictureWidth, double pictureHeight);

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_LOGO_HEIGHT_H
