/*
 * Splits the footer's text once per change and keeps the spans, so that an index into spans()
 * means the same span in addressAt().
 */
#include "screens/options/footer_with_urls_look.h"

#include "screens/options/footer_spans.h"
#include "widgets/drawn_text.h"
#include "widgets/runs_text_look.h"

namespace sdkui {

void FooterWithUrlsLook::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  // Only what is drawn is looked through for addresses.
  spans_ = footerSpans(readText(text_));
  // Sent after the spans are rebuilt, since the spans property notifies through this signal too.
  emit textChanged();
}

QVariantList FooterWithUrlsLook::spans() const { return spansToVariant(spans_); }

QString FooterWithUrlsLook::addressAt(int span) const {
  if (span < 0 || static_cast<size_t>(span) >= spans_.size()) return {};
  const TextSpan& chosen = spans_[static_cast<size_t>(span)];
  return chosen.link ? chosen.text : QString();
}

}  // namespace sdkui
