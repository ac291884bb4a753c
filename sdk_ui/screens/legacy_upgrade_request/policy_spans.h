// The agreement text of a PolicyLine as spans: the parts in square brackets become links, the
// plain text before a link toggles the box, and what follows the last link does nothing.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_POLICY_SPANS_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_POLICY_SPANS_H

#include <QString>

#include "widgets/text_spans.h"

namespace sdkui {

// Splits `policyText` at the matches of "(?:\[.*\])": on each line, from the first "[" to the
// last "]" after it. Link spans hold the match without its brackets; a full stop at the end of a
// link moves to the start of the plain text after it. A plain span before a link is tappable (it
// toggles); the trailing span, possibly empty, is not. Without a match the text is one plain span
// that is not tappable.
TextSpans policySpans(const QString& policyText);

// What a tap on span `index` of `spans` does.
enum class PolicyTap { kNothing, kToggle, kLink };
PolicyTap policyTapOn(const TextSpans& spans, int index);

// The words as shown: the spans joined, without brackets.
QString shownText(const TextSpans& spans);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_POLICY_SPANS_H
