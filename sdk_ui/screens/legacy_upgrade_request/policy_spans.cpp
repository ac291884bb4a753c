#include "screens/legacy_upgrade_request/policy_spans.h"

#include <QRegularExpression>

namespace sdkui {
namespace {

// "(?:\[.*\])" in the ECMAScript sense: "." takes any character but the line terminators, and the
// star is greedy.
const QRegularExpression& linkPattern() {
  static const QRegularExpression pattern(QStringLiteral(R"(\[[^\n\r\x{2028}\x{2029}]*\])"));
  return pattern;
}

}  // namespace

TextSpans policySpans(const QString& policyText) {
  TextSpans spans;
  qsizetype i = 0;
  // A full stop taken out of the link before, waiting for the plain text after it.
  QString carried;
  auto matches = linkPattern().globalMatch(policyText);
  if (!matches.hasNext()) return {{policyText, false, false}};
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    const qsizetype s = match.capturedStart();
    const qsizetype e = match.capturedEnd();
    if (i != s || !carried.isEmpty()) {
      spans.push_back({carried + policyText.sliced(i, s - i), false, true});
      carried.clear();
    }
    QString link = policyText.sliced(s + 1, e - s - 2);
    i = e;
    if (link.endsWith(u'.')) {
      link.chop(1);
      carried = QStringLiteral(".");
    }
    spans.push_back({link, true, true});
  }
  spans.push_back({carried + policyText.sliced(i), false, false});
  return spans;
}

PolicyTap policyTapOn(const TextSpans& spans, int index) {
  if (index < 0 || static_cast<size_t>(index) >= spans.size()) return PolicyTap::kNothing;
  const TextSpan& span = spans[static_cast<size_t>(index)];
  if (!span.tappable) return PolicyTap::kNothing;
  return span.link ? PolicyTap::kLink : PolicyTap::kToggle;
}

QString shownText(const TextSpans& spans) {
  QString text;
  for (const TextSpan& span : spans) text += span.text;
  return text;
}

}  // namespace sdkui
