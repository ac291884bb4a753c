// The state of the legacy upgrade request form: the host's texts and flags, the three texts the
// user types, the tick of the agreement box, and the receipt picture read from the file the host
// names. The form sends what it holds with "submit"; the host answers with busy flags, errors and
// at last the closing message.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H

#include <QColor>
#include <QVariantList>

#include "bridge/host.h"
#include "screens/legacy_upgrade_request/receipt_picture_reader.h"
#include "widgets/text_spans.h"

namespace sdkui {

class LegacyUpgradeRequestScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  // The state keys, in the order hostStateChange reads them.
  Q_PROPERTY(QString logo READ logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString background READ background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString subheading READ subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString email READ email NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString emailplaceholder READ emailplaceholder NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString emailerror READ emailerror NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString receiptheading READ receiptheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString receiptbutton READ receiptbutton NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString receiptdescription READ receiptdescription NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString receiptlink READ receiptlink NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString receipterror READ receipterror NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString detailsheading READ detailsheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString detailsplaceholder READ detailsplaceholder NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString detailserror READ detailserror NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString transactionidheading READ transactionidheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(
      QString transactionidplaceholder READ transactionidplaceholder NOTIFY stateChanged FINAL)
  Q_PROPERTY(
      QString transactioniddescription READ transactioniddescription NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString transactioniderror READ transactioniderror NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString submit READ submit NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool dismissable READ dismissable NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString policy READ policy NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool policychecked READ policychecked NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString policyerror READ policyerror NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString doneheading READ doneheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString donesubheading READ donesubheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString requiredstring READ requiredstring NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString imagepath READ imagepath NOTIFY stateChanged FINAL)

  // What the user types; only the user changes them, and every change redraws.
  Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString transactionIdText READ transactionIdText WRITE setTransactionIdText NOTIFY
                 stateChanged FINAL)
  Q_PROPERTY(QString detailsText READ detailsText WRITE setDetailsText NOTIFY stateChanged FINAL)

  // What the view draws from them.
  Q_PROPERTY(QColor emailFrame READ emailFrame NOTIFY stateChanged FINAL)
  Q_PROPERTY(QColor transactionIdFrame READ transactionIdFrame NOTIFY stateChanged FINAL)
  Q_PROPERTY(QColor detailsFrame READ detailsFrame NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool done READ done NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsReceipt READ showsReceipt NOTIFY stateChanged FINAL)
  // The picture read from the file named by "imagepath".
  Q_PROPERTY(sdkui::ReceiptPictureReader* receiptImage READ receiptImage CONSTANT FINAL)
  // The explanation of the receipt section and its link, as spans of one paragraph.
  Q_PROPERTY(
      QVariantList receiptDescriptionSpans READ receiptDescriptionSpans NOTIFY stateChanged FINAL)

 public:
  explicit LegacyUpgradeRequestScreenState(QObject* parent = nullptr);

  QString logo() const { return logo_; }
  QString background() const { return background_; }
  QString heading() const { return heading_; }
  QString subheading() const { return subheading_; }
  QString email() const { return email_; }
  QString emailplaceholder() const { return emailplaceholder_; }
  QString emailerror() const { return emailerror_; }
  QString receiptheading() const { return receiptheading_; }
  QString receiptbutton() const { return receiptbutton_; }
  QString receiptdescription() const { return receiptdescription_; }
  QString receiptlink() const { return receiptlink_; }
  QString receipterror() const { return receipterror_; }
  QString detailsheading() const { return detailsheading_; }
  QString detailsplaceholder() const { return detailsplaceholder_; }
  QString detailserror() const { return detailserror_; }
  QString transactionidheading() const { return transactionidheading_; }
  QString transactionidplaceholder() const { return transactionidplaceholder_; }
  QString transactioniddescription() const { return transactioniddescription_; }
  QString transactioniderror() const { return transactioniderror_; }
  QString submit() const { return submit_; }
  bool dismissable() const { return dismissable_; }
  bool loading() const { return loading_; }
  QString policy() const { return policy_; }
  bool policychecked() const { return policychecked_; }
  QString policyerror() const { return policyerror_; }
  QString doneheading() const { return doneheading_; }
  QString donesubheading() const { return donesubheading_; }
  QString requiredstring() const { return requiredstring_; }
  QString imagepath() const { return imagepath_; }

  QString emailText() const { return emailText_; }
  void setEmailText(const QString& text);
  QString transactionIdText() const { return transactionIdText_; }
  void setTransactionIdText(const QString& text);
  QString detailsText() const { return detailsText_; }
  void setDetailsText(const QString& text);

  QColor emailFrame() const;
  QColor transactionIdFrame() const;
  QColor detailsFrame() const;
  bool done() const { return !doneheading_.isEmpty(); }
  bool showsReceipt() const { return !imagepath_.isEmpty(); }
  ReceiptPictureReader* receiptImage() { return &reader_; }
  QVariantList receiptDescriptionSpans() const;

  // The controls' taps.
  Q_INVOKABLE void pickProof();
  Q_INVOKABLE void moreReceiptInfo();
  Q_INVOKABLE void policyLink();
  // A tap on the agreement box, or on the plain text before a link: the host is not told.
  Q_INVOKABLE void togglePolicy();
  // Sends what the form holds, unless the host is busy with the last submit.
  Q_INVOKABLE void submitForm();

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  void setText(QString& field, const QString& text);
  double pixelRatio() const;

  QString logo_;
  QString background_ = QStringLiteral("assets/images/bg.[orientation].png");
  QString heading_;
  QString subheading_;
  QString email_;
  QString emailplaceholder_;
  QString emailerror_;
  QString receiptheading_;
  QString receiptbutton_;
  QString receiptdescription_;
  QString receiptlink_;
  QString receipterror_;
  QString detailsheading_;
  QString detailsplaceholder_;
  QString detailserror_;
  QString transactionidheading_;
  QString transactionidplaceholder_;
  QString transactioniddescription_;
  QString transactioniderror_;
  QString submit_;
  bool dismissable_ = false;
  bool loading_ = false;
  QString policy_;
  bool policychecked_ = false;
  QString policyerror_;
  QString doneheading_;
  QString donesubheading_;
  QString requiredstring_;
  QString imagepath_;

  QString emailText_;
  QString transactionIdText_;
  QString detailsText_;
  ReceiptPictureReader reader_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H
