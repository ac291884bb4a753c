/*
 * Keeps what the host sends for the form next to what the user has typed, and turns the user's
 * actions into calls to the host. Host values arrive through hostStateChange, which leaves the
 * typed texts alone, so a new state from the host does not wipe a half-filled form. The policy
 * tick is the one value written from both sides. The frame colours are worked out on each read
 * from the host's errors and the typed texts, and submitForm gathers both kinds of data into a
 * single call.
 */
#include "screens/legacy_upgrade_request/legacy_upgrade_request_screen_state.h"

#include <QQmlEngine>

#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"
#include "shell/display_metrics.h"
#include "widgets/runs_text_look.h"

namespace sdkui {

// The name has to match the screen type that the host addresses its states to.
LegacyUpgradeRequestScreenState::LegacyUpgradeRequestScreenState(QObject* parent)
    : HostState("LegacyUpgradeRequestScreen", parent) {}

void LegacyUpgradeRequestScreenState::hostStateChange(const StateMap& map) {
  map.copyText("logo", logo_);
  map.copyText("background", background_);
  map.copyText("heading", heading_);
  map.copyText("subheading", subheading_);
  map.copyText("email", email_);
  map.copyText("emailplaceholder", emailplaceholder_);
  map.copyText("emailerror", emailerror_);
  map.copyText("receiptheading", receiptheading_);
  map.copyText("receiptbutton", receiptbutton_);
  map.copyText("receiptdescription", receiptdescription_);
  map.copyText("receiptlink", receiptlink_);
  map.copyText("receipterror", receipterror_);
  map.copyText("detailsheading", detailsheading_);
  map.copyText("detailsplaceholder", detailsplaceholder_);
  map.copyText("detailserror", detailserror_);
  map.copyText("transactionidheading", transactionidheading_);
  map.copyText("transactionidplaceholder", transactionidplaceholder_);
  map.copyText("transactioniddescription", transactioniddescription_);
  map.copyText("transactioniderror", transactioniderror_);
  map.copyText("submit", submit_);
  map.copyFlag("dismissable", dismissable_);
  map.copyFlag("loading", loading_);
  map.copyText("policy", policy_);
  map.copyFlag("policychecked", policychecked_);
  map.copyText("policyerror", policyerror_);
  map.copyText("doneheading", doneheading_);
  map.copyText("donesubheading", donesubheading_);
  map.copyText("requiredstring", requiredstring_);
  // The path is compared before anything is read: the same path again reads nothing.
  QString path = imagepath_;
  // The local starts as the current path, so if copyText leaves it alone, the comparison finds no
  // change and the picture stays.
  map.copyText("imagepath", path);
  // Everything below runs only for a changed path, so the copy of a new key belongs above this
  // return.
  if (path == imagepath_) return;
  imagepath_ = path;
  if (path.isEmpty()) {
    // An empty path is how the host takes the picture away again; there is nothing to read then,
    // so the reader is emptied.
    reader_.clear();
  } else {
    reader_.read(path, pixelRatio());
  }
}

double LegacyUpgradeRequestScreenState::pixelRatio() const {
  // qmlEngine gives null for an object that was not created by QML, for instance one made directly
  // in C++. The ratio is then 1.
  QQmlEngine* engine = qmlEngine(this);
  return engine != nullptr ? Display::of(*engine)->pixelRatio() : 1;
}

void LegacyUpgradeRequestScreenState::setText(QString& field, const QString& text) {
  // Setting the same text again emits nothing, so a field that writes its text back on
  // stateChanged cannot set off an endless round.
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
  // The error comes from the host and the text from the user: typed text alone gives amber, and an
  // error turns the frame red whether or not there is text.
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
  // Nothing is put between the two spans here, so a space before the link has to come at the end
  // of the description itself, as in "A photo of it. ".
  return spansToVariant({{receiptdescription_, false, false}, {receiptlink_, true, true}});
}

void LegacyUpgradeRequestScreenState::pickProof() { invoke(std::string_view("pickproof")); }

void LegacyUpgradeRequestScreenState::moreReceiptInfo() {
  invoke(std::string_view("morereceiptinfo"));
}

// The name "policy" has two uses: as a state key it carries the line's text from the host, and as
// a method it tells the host that the link was followed.
void LegacyUpgradeRequestScreenState::policyLink() { invoke(std::string_view("policy")); }

// The flip stays local: the host is not called and learns of it from the fourth value of submit. A
// policychecked that the host sends later can replace it.
void LegacyUpgradeRequestScreenState::togglePolicy() {
  policychecked_ = !policychecked_;
  emit stateChanged();
}

void LegacyUpgradeRequestScreenState::submitForm() {
  // While the host reports that it is loading, a further press sends nothing, which prevents a
  // second submit.
  if (loading_) return;
  // The host gets a plain list, so position is the only label: e-mail, picture path, details,
  // tick, transaction id. The id comes last although its field stands before the details in the
  // form. Nothing is checked here; empty fields go out as empty strings, and errors come back as
  // host state.
  invoke(std::string_view("submit"),
         Value(ValueList{Value(emailText_.toStdString()), Value(imagepath_.toStdString()),
                         Value(detailsText_.toStdString()), Value(policychecked_),
                         Value(transactionIdText_.toStdString())}));
}

}  // namespace sdkui
