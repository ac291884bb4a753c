// The shown slides as the rows the pages and the texts repeat over: rows that change in place
// while their number stays, and rows made anew when a slide comes or goes.
#include "screens/vexamo_intro/intro_slides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdkui {
namespace {

TEST(IntroSlides, RowsChangeInPlaceWhileTheNumberOfSlidesStays) {
  IntroSlides model;
  std::vector<std::string> events;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex&) {
                     events.push_back("changed " + std::to_string(from.row()));
                   });
  QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { events.push_back("reset"); });

  const SlideTexts first{.logo = "l1", .heading = "One", .subheading = "s1", .background = "b1"};
  const SlideTexts third{.heading = "Three", .background = "b3"};
  model.update({first, third});
  EXPECT_EQ(events, std::vector<std::string>{"reset"});
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.data(model.index(1), IntroSlides::kSlide).value<SlideTexts>(), third);
  EXPECT_FALSE(model.data(model.index(1), Qt::DisplayRole).isValid());
  EXPECT_FALSE(model.data(model.index(2), IntroSlides::kSlide).isValid());

  events.clear();
  SlideTexts retitled = third;
  retitled.subheading = "now with a sub-heading";
  model.update({first, retitled});
  model.update({first, retitled});
  EXPECT_EQ(events, std::vector<std::string>{"changed 1"});
  EXPECT_EQ(model.data(model.index(1), IntroSlides::kSlide).value<SlideTexts>(), retitled);

  model.update({first});
  EXPECT_EQ(events.back(), "reset");
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.roleNames().value(IntroSlides::kSlide), "slide");
}

}  // namespace
}  // namespace sdkui
