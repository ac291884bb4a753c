// Which texts of the frame do not show whole: those that end in an ellipsis or lost lines to their
// line limit, and those that reach beyond the box that clips them, or beyond the window where no
// scrolling view holds them (a text below the fold of a scrolling screen is not cut: scrolling
// shows it).
#ifndef SDK_UI_SHELL_TEXT_FIT_H
#define SDK_UI_SHELL_TEXT_FIT_H

#include <QString>
#include <vector>

class QQuickWindow;

namespace sdkui {

struct UnfitText {
  QString words;
  bool elided = false;  // else cut
};

// The visible texts that do not show whole, in the order they are drawn.
std::vector<UnfitText> unfitTexts(QQuickWindow& window);

// One line per text: elided "WORDS" or cut "WORDS", each ending in "\n", the words quoted as
// quotedName quotes them.
QString describeUnfitTexts(const std::vector<UnfitText>& texts);

}  // namespace sdkui

#endif  // SDK_UI_SHELL_TEXT_FIT_H
