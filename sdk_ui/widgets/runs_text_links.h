// The tappable links of a RunsText as a list model its view repeats over: one row per link span,
// with its index among the spans, its words and the place of its first piece in the paragraph.
// The view puts a tap target there for screen readers and the keyboard.
#ifndef SDK_UI_WIDGETS_RUNS_TEXT_LINKS_H
#define SDK_UI_WIDGETS_RUNS_TEXT_LINKS_H

#include <QtQml/qqmlregistration.h>

#include <QRectF>
#include <QString>

#include "widgets/row_list_model.h"

namespace sdkui {

struct RunsTextLink {
  int span = 0;
  QString name;
  QRectF place;

  friend bool operator==(const RunsTextLink&, const RunsTextLink&) = default;
};

class RunsTextLinks : public RowListModel<RunsTextLink> {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { kSpan = Qt::UserRole + 1, kName, kX, kY, kWidth, kHeight };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_RUNS_TEXT_LINKS_H
