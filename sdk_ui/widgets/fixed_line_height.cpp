/*
 * Sets a fixed line height on the paragraphs of a text document and keeps it there through edits.
 * Setting either property formats the whole document; after that, the document's contentsChange
 * signal passes each edited span to apply(). Nothing is formatted until there is both a document
 * and a positive height, which may come in either order.
 */
#include "widgets/fixed_line_height.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace sdkui {

FixedLineHeight::FixedLineHeight(QObject* parent) : QObject(parent) {}

void FixedLineHeight::setDocument(QQuickTextDocument* document) {
  if (document == document_) return;
  // Otherwise edits in the old document would still run apply() on the new one.
  disconnect(contentsChange_);
  document_ = document;
  if (document_ != nullptr && document_->textDocument() != nullptr) {
    QTextDocument* text = document_->textDocument();
    contentsChange_ = connect(text, &QTextDocument::contentsChange, this,
                              [this](int position, int, int added) { apply(position, added); });
    apply(0, text->characterCount());
  }
  emit changed();
}

void FixedLineHeight::setLineHeight(double height) {
  if (height == lineHeight_) return;
  lineHeight_ = height;
  if (document_ != nullptr && document_->textDocument() != nullptr) {
    apply(0, document_->textDocument()->characterCount());
  }
  emit changed();
}

void FixedLineHeight::apply(int position, int length) {
  if (applying_ || document_ == nullptr || !(lineHeight_ > 0)) return;
  QTextDocument* text = document_->textDocument();
  if (text == nullptr) return;
  // mergeBlockFormat() makes the document emit contentsChange, which would enter apply() again.
  applying_ = true;
  QTextBlock block = text->findBlock(position);
  const int end = position + length;
  // The end is inclusive: a newline typed at 5 gives end 6, where the new paragraph starts.
  for (; block.isValid() && block.position() <= end; block = block.next()) {
    const QTextBlockFormat current = block.blockFormat();
    if (current.lineHeightType() == QTextBlockFormat::FixedHeight &&
        current.lineHeight() == lineHeight_) {
      continue;
    }
    QTextBlockFormat format;
    format.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(block);
    cursor.mergeBlockFormat(format);
  }
  applying_ = false;
}

}  // namespace sdkui
