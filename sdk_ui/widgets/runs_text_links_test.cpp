// The links of a paragraph as the rows its view repeats over: typed roles, rows that keep their
// place when only a link's place or words change, and rows made anew when links come or go.
#include "widgets/runs_text_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdkui {
namespace {

TEST(RunsTextLinks, RowsChangeInPlaceWhileTheirNumberStays) {
  RunsTextLinks model;
  std::vector<std::string> events;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex&) {
                     events.push_back("changed " + std::to_string(from.row()));
                   });
  QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { events.push_back("reset"); });

  const RunsTextLink terms{.span = 1, .name = "terms", .place = {10, 0, 40, 18}};
  const RunsTextLink privacy{.span = 3, .name = "privacy", .place = {0, 18, 60, 18}};
  model.update({terms, privacy});
  EXPECT_EQ(events, std::vector<std::string>{"reset"});
  ASSERT_EQ(model.rowCount(), 2);
  const auto role = [&](int row, RunsTextLinks::Role r) { return model.data(model.index(row), r); };
  EXPECT_EQ(role(1, RunsTextLinks::kSpan), QVariant(3));
  EXPECT_EQ(role(1, RunsTextLinks::kName), QVariant(QStringLiteral("privacy")));
  EXPECT_EQ(role(1, RunsTextLinks::kX), QVariant(0.0));
  EXPECT_EQ(role(1, RunsTextLinks::kY), QVariant(18.0));
  EXPECT_EQ(role(1, RunsTextLinks::kWidth), QVariant(60.0));
  EXPECT_EQ(role(1, RunsTextLinks::kHeight), QVariant(18.0));
  EXPECT_FALSE(model.data(model.index(2), RunsTextLinks::kSpan).isValid());

  // A narrower paragraph moves the second link alone.
  events.clear();
  RunsTextLink moved = privacy;
  moved.place = {0, 36, 60, 18};
  model.update({terms, moved});
  EXPECT_EQ(events, std::vector<std::string>{"changed 1"});
  model.update({terms, moved});
  EXPECT_EQ(events.size(), 1u);

  // A link that goes makes the rows anew.
  model.update({terms});
  EXPECT_EQ(events.back(), "reset");
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.roleNames().value(RunsTextLinks::kName), "name");
}

}  // namespace
}  // namespace sdkui
