// The rows the options menu's buttons block repeats over: a slot's draw from its fields, the
// typed roles, and a new state that changes only the rows it changes.
#include "screens/options/options_slot_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace sdkui {
namespace {

TEST(OptionsSlotModel, ASlotDrawsItsStyleAndTheRowsThatChangeSayIt) {
  OptionsSlotModel model;
  std::vector<int> changed;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex& to) {
                     EXPECT_EQ(from, to);
                     changed.push_back(from.row());
                   });
  ASSERT_EQ(model.rowCount(), 4);

  std::array<OptionsSlotDraw, kOptionsSlotCount> drawn{};
  drawn[1] = slotDraw({.label = "Play", .style = "awesome", .subtitle = "now"});
  drawn[3] = slotDraw({.label = "Restore", .style = "restorelink", .subtitle = "not shown"});
  model.update(drawn);
  EXPECT_EQ(changed, (std::vector<int>{1, 3}));

  const auto role = [&](int row, OptionsSlotModel::Role r) {
    return model.data(model.index(row), r);
  };
  EXPECT_EQ(role(1, OptionsSlotModel::kShown), QVariant(true));
  EXPECT_EQ(role(1, OptionsSlotModel::kTitle), QVariant(QStringLiteral("Play")));
  EXPECT_EQ(role(1, OptionsSlotModel::kSubtitle), QVariant(QStringLiteral("now")));
  EXPECT_EQ(role(1, OptionsSlotModel::kPrimary), QVariant(true));
  EXPECT_EQ(role(1, OptionsSlotModel::kRestoreLink), QVariant(false));
  EXPECT_EQ(role(1, OptionsSlotModel::kGapAbove), QVariant(kSlotButtonGap));
  EXPECT_EQ(role(3, OptionsSlotModel::kRestoreLink), QVariant(true));
  EXPECT_EQ(role(3, OptionsSlotModel::kSubtitle), QVariant(QString()));
  EXPECT_EQ(role(3, OptionsSlotModel::kGapAbove), QVariant(kSlotRestoreLinkGap));
  EXPECT_EQ(role(0, OptionsSlotModel::kShown), QVariant(false));
  EXPECT_FALSE(model.data(model.index(4), OptionsSlotModel::kShown).isValid());

  // The same draw again changes nothing; a hidden slot changes its row alone.
  changed.clear();
  model.update(drawn);
  EXPECT_TRUE(changed.empty());
  drawn[1] = slotDraw({.label = "Play", .style = "awesome", .subtitle = "now", .visible = false});
  model.update(drawn);
  EXPECT_EQ(changed, std::vector<int>{1});
  EXPECT_EQ(role(1, OptionsSlotModel::kShown), QVariant(false));

  const QHash<int, QByteArray> names = model.roleNames();
  EXPECT_EQ(names.value(OptionsSlotModel::kGapAbove), "gapAbove");
  EXPECT_EQ(names.size(), 8);
}

}  // namespace
}  // namespace sdkui
