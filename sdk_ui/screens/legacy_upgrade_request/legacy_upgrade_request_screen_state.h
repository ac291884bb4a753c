// The state of the legacy upgrade request form: the host's texts and flags, the three texts the
// user types, the tick of the agreement box, and the receipt picture read from the file the host
// names. The form sends what it holds with "submit"; the host answers with busy flags, errors and
// at last the closing message. Its fields come from legacy_upgrade_request_contract.h.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H

#include <QColor>
#include <QVariantList>

#include "legacy_upgrade_request_screen_fields.h"
#include "screens/legacy_upgrade_request/receipt_picture_reader.h"
#include "widgets/text_spans.h"

namespace sdkui {

class LegacyUpgradeRequestScreenState : public sdkui::LegacyUpgradeRequestScreenFields {
  Q_OBJECT
  QML_ELEMENT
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
  explicit LegacyUpgradeRequestScreenState(QObject* parent = nullptr)
      : LegacyUpgradeRequestScreenFields(parent) {}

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

 private:
  // A new path: the picture it names is read (none for "").
  void imagepathChanged() override;
  void setText(QString& field, const QString& text);
  double pixelRatio() const;

  QString emailText_;
  QString transactionIdText_;
  QString detailsText_;
  ReceiptPictureReader reader_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_SCREEN_STATE_H
