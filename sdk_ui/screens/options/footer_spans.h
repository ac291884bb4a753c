// The footer's small print split into spans: plain text, and every web address as a tappable
// link. Addresses are the matches of the pattern
//   (?:(?:https?|ftp):\/\/)?[\w/\-?=%.]+\.[\w/\-?=%.]+
// (ECMAScript syntax, case-sensitive), taken left to right without overlap: an optional scheme,
// then a whole run of ASCII letters, digits and _ / - ? = % . in which a dot has such a character
// on each side. So a decimal number such as 1.2 is an address too. A full stop that ends a match
// goes back to the plain text after it: it ends the sentence, not the address.
#ifndef SDK_UI_SCREENS_OPTIONS_FOOTER_SPANS_H
#define SDK_UI_SCREENS_OPTIONS_FOOTER_SPANS_H

#include <QString>
#include <vector>

#include "widgets/text_spans.h"

namespace sdkui {

// Where one match of the address pattern lies: [start, end) in UTF-16 units.
struct AddressMatch {
  qsizetype start = 0;
  qsizetype end = 0;

  friend bool operator==(const AddressMatch&, const AddressMatch&) = default;
};

// The matches of the address pattern in `text`, left to right, without overlap. The pattern is
// matched by one linear scan, so that no text, however long, takes more than one pass.
std::vector<AddressMatch> findAddresses(const QString& text);

// Plain runs between the matches, each match (without a trailing full stop) as a link run, and
// the rest after the last match as a plain run: the whole text when nothing matched, an empty
// run when the text ends with an address. Only the link runs are tappable.
TextSpans footerSpans(const QString& text);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_FOOTER_SPANS_H
