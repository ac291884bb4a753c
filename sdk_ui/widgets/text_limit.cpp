/*
 * Bounds a field in two stages: an event filter trims input-method commits and swallows typed keys
 * before the field handles them, and a slot on the field's textChanged removes what still went
 * over. Both cut through fittingText and count UTF-16 units.
 */
#include "widgets/text_limit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace sdkui {

QString fittingText(const QString& committed, qsizetype room) {
  qsizetype length = std::clamp<qsizetype>(room, 0, committed.size());
  // With room 4, "abc" and a two-unit character would end on the pair's first half, so 3 units are
  // kept.
  if (length < committed.size() && length > 0 && committed[length - 1].isHighSurrogate()) {
    --length;
  }
  return committed.first(length);
}

TextLimit::TextLimit(QObject* parent) : QObject(parent) {}

void TextLimit::setField(QQuickItem* field) {
  if (field == field_) return;
  if (field_ != nullptr) field_->removeEventFilter(this);
  // Before the first field this connection is empty, and disconnecting it does nothing.
  disconnect(textChanged_);
  field_ = field;
  if (field_ != nullptr) {
    field_->installEventFilter(this);
    textChanged_ = connect(field_, SIGNAL(textChanged()), this, SLOT(cutBack()));
  }
  emit changed();
}

qsizetype TextLimit::room() const {
  if (field_ == nullptr) return maximumLength_;
  const qsizetype length = field_->property("length").toInt();
  const qsizetype selected =
      field_->property("selectionEnd").toInt() - field_->property("selectionStart").toInt();
  // A bound of 5, a length of 5 and 2 units selected leave room for 2. The result is negative
  // while the text is over the bound; fittingText clamps that to 0.
  return maximumLength_ - length + std::max<qsizetype>(0, selected);
}

bool TextLimit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_) return false;
  if (event->type() == QEvent::InputMethod) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    const QString committed = input->commitString();
    if (committed.size() > room()) {
      input->setCommitString(fittingText(committed, room()), input->replacementStart(),
                             input->replacementLength());
    }
  } else if (event->type() == QEvent::KeyPress) {
    // A key that types a character, into a field that is full.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool types = (!key->text().isEmpty() && key->text().front().isPrint()) ||
                       key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Returning true keeps the key from the field; Ctrl combinations pass, and cutBack trims what
    // they add.
    if (types && room() <= 0 && (key->modifiers() & Qt::ControlModifier) == 0) return true;
  }
  return false;
}

void TextLimit::cutBack() {
  if (field_ == nullptr) return;
  const int length = field_->property("length").toInt();
  if (length <= maximumLength_) return;
  // Before the bound, or one unit before it where a character's pair of units straddles it.
  QString text;
  QMetaObject::invokeMethod(field_, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0),
                            Q_ARG(int, length));
  const auto kept = static_cast<int>(fittingText(text, maximumLength_).size());
  // The removal emits textChanged and runs this slot again, which then finds the length within the
  // bound and returns.
  QMetaObject::invokeMethod(field_, "remove", Q_ARG(int, kept), Q_ARG(int, length));
}

}  // namespace sdkui
