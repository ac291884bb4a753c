/*
 * Keeps the agreement text split into spans, so that drawing and taps go by the same list. Both
 * setters end in the one signal that all the properties share, and a tap changes nothing here but
 * only emits.
 */
#include "screens/legacy_upgrade_request/policy_line_look.h"

#include "screens/legacy_upgrade_request/policy_spans.h"
#include "widgets/drawn_text.h"
#include "widgets/look.h"
#include "widgets/runs_text_look.h"

namespace sdkui {

// Empty text gives one empty, untappable span, so the spans match policyText_ from the start, even
// if an empty text is set first and returns early.
PolicyLineLook::PolicyLineLook(QObject* parent) : QObject(parent), spans_(policySpans(QString())) {}

void PolicyLineLook::setPolicyText(const QString& text) {
  if (text == policyText_) return;
  policyText_ = text;
  // Only what is drawn is looked through for links.
  spans_ = policySpans(readText(text));
  emit changed();
}

void PolicyLineLook::setErrorText(const QString& text) {
  if (text == errorText_) return;
  errorText_ = text;
  emit changed();
}

QVariantList PolicyLineLook::spans() const { return spansToVariant(spans_); }

// Qualified because the member's own name hides the free function.
QString PolicyLineLook::shownText() const { return sdkui::shownText(spans_); }

QColor PolicyLineLook::boxFrame() const {
  return errorText_.isEmpty() ? QColor(Qt::white) : QColor::fromRgba(kErrorColor);
}

// For "Accept [terms]", 0 toggles, 1 is the link, and 2, the empty trailing span, does nothing, as
// does an index out of range.
void PolicyLineLook::tap(int index) {
  switch (policyTapOn(spans_, index)) {
    case PolicyTap::kToggle:
      emit toggle();
      break;
    case PolicyTap::kLink:
      emit link();
      break;
    case PolicyTap::kNothing:
      break;
  }
}

}  // namespace sdkui
