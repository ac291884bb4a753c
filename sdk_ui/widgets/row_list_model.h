// A list model of plain rows that a view repeats over. New rows as many as before change in place
// the rows that differ (their delegates stay, with a focus or a press on one); rows of another
// number are made anew. A model derives from it with its roles, their names and each role's data.
// `Rows` is a std::vector, or a std::array where the number of rows is fixed.
#ifndef SDK_UI_WIDGETS_ROW_LIST_MODEL_H
#define SDK_UI_WIDGETS_ROW_LIST_MODEL_H

#include <QAbstractListModel>
#include <cstddef>
#include <utility>
#include <vector>

namespace sdkui {

// Without Q_OBJECT, which moc cannot give a template: the models that derive from it have it.
template <typename Row, typename Rows = std::vector<Row>>
class RowListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  const Rows& rows() const { return rows_; }

  void update(Rows rows) {
    if (rows.size() != rows_.size()) {
      beginResetModel();
      rows_ = std::move(rows);
      endResetModel();
      return;
    }
    for (size_t row = 0; row < rows.size(); ++row) {
      if (rows[row] == rows_[row]) continue;
      rows_[row] = std::move(rows[row]);
      const QModelIndex changed = index(static_cast<int>(row));
      emit dataChanged(changed, changed);
    }
  }

 protected:
  // The row at `index`; null where `index` is no row of this model.
  const Row* rowAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return nullptr;
    return &rows_[static_cast<size_t>(index.row())];
  }

 private:
  Rows rows_{};
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_ROW_LIST_MODEL_H
