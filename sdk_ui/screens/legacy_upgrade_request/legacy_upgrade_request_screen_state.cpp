/*
 * Turns typing, taps and a new picture path into redraws and host calls. Typed texts share one
 * setter, whose stateChanged makes the views read the frame colours again. The tick stays here
 * until submitForm() sends it with the texts.
 */
#include "screens/legacy_upgrade_request/legacy_upgrade_request_screen_state.h"

#include <QQmlEngine>

#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"
#include "widgets/display_metrics.h"
#include "widgets/runs_text_look.h"

namespace sdkui {

void LegacyUpgradeRequestScreenState::imagepathChanged() {
  if (imagepath_.isEmpty()) {
    reader_.clear();
  } else {
    reader_.read(imagepath_, pixelRatio());
  }
}

double LegacyUpgradeRequestScreenState::pixelRatio() const {
  QQmlEngine* engine = qmlEngine(this);
  // Without a QML engine there is no display to ask, so the ratio is 1.
  return engine != nullptr ? Display::of(*engine)->pixelRatio() : 1;
}

void LegacyUpgradeRequestScreenState::setText(QString& field, const QString& text) {
  // An equal text emits nothing, so a view writing back the text it was just given starts no
  // further round.
  if (field == text) return;
  field = text;
  emit stateChanged();
}

void LegacyUpgradeRequestScreenState::setEmailText(const QString& text) {
  setText(emailText_, text);
}

void LegacyUpgradeRequestScreenState::setTransactionIdText(const QString& text) {
  setText(transactionIdText_, text);
}

void LegacyUpgradeRequestScreenState::setDetailsText(const QString& text) {
  setText(detailsText_, text);
}

QColor LegacyUpgradeRequestScreenState::emailFrame() const {
  return QColor::fromRgba(fieldFrameColor(!emailerror_.isEmpty(), !emailText_.isEmpty()));
}

QColor LegacyUpgradeRequestScreenState::transactionIdFrame() const {
  return QColor::fromRgba(
      fieldFrameColor(!transactioniderror_.isEmpty(), !transactionIdText_.isEmpty()));
}

QColor LegacyUpgradeRequestScreenState::detailsFrame() const {
  return QColor::fromRgba(fieldFrameColor(!detailserror_.isEmpty(), !detailsText_.isEmpty()));
}

QVariantList LegacyUpgradeRequestScreenState::receiptDescriptionSpans() const {
  return spansToVariant({{receiptdescription_, false, false}, {receiptlink_, true, true}});
}

void LegacyUpgradeRequestScreenState::pickProof() { sendPickproof(); }

void LegacyUpgradeRequestScreenState::moreReceiptInfo() { sendMorereceiptinfo(); }

void LegacyUpgradeRequestScreenState::policyLink() { sendPolicy(); }

void LegacyUpgradeRequestScreenState::togglePolicy() {
  // This field is also the host's to set: a later "policychecked" replaces the user's tick.
  policychecked_ = !policychecked_;
  emit stateChanged();
}

void LegacyUpgradeRequestScreenState::submitForm() {
  if (loading_) return;
  // The host reads these by position: the details come before the tick and the transaction ID
  // last, unlike the order on screen.
  sendSubmit(emailText_, imagepath_, detailsText_, policychecked_, transactionIdText_);
}

}  // namespace sdkui
