// The page controller without a view: what it reports and where it steers the view.
#include "screens/vexamo_intro/page_controller.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace sdkui {
namespace {

// Stands in for the view: follows the steering into contentX, as the view's binding does.
struct FakeView {
  explicit FakeView(PageController& controller) : controller(controller) {
    QObject::connect(&controller, &PageController::steeringChanged, [this] {
      if (this->controller.steering()) {
        steeredTo.push_back(this->controller.steerX());
        this->controller.setContentX(this->controller.steerX());
      }
    });
  }
  PageController& controller;
  std::vector<double> steeredTo;
};

TEST(PageController, ReportsPageZeroUntilTheViewHasAWidth) {
  PageController controller;
  FakeView view(controller);
  controller.setContentX(500);
  EXPECT_EQ(controller.position(), 0);
  EXPECT_EQ(controller.currentPage(), 0);
  controller.setViewWidth(0);
  EXPECT_EQ(controller.position(), 0);
}

TEST(PageController, FollowsTheViewAndKeepsItsPageWhenTheWidthChanges) {
  PageController controller;
  FakeView view(controller);
  controller.setViewWidth(390);
  controller.setContentX(195);  // half-way through a swipe
  EXPECT_DOUBLE_EQ(controller.position(), 0.5);
  controller.setContentX(780);
  EXPECT_DOUBLE_EQ(controller.position(), 2);
  EXPECT_EQ(controller.currentPage(), 2);
  // A turn of the display: the view is steered to the same page at the new width.
  controller.setViewWidth(844);
  EXPECT_EQ(view.steeredTo.back(), 1688);
  EXPECT_DOUBLE_EQ(controller.position(), 2);
  EXPECT_FALSE(controller.steering());
}

TEST(PageController, APageAskedForBeforeTheLayoutIsShownOnceLaidOut) {
  PageController controller;
  FakeView view(controller);
  controller.animateToPage(3);
  EXPECT_TRUE(view.steeredTo.empty());
  controller.setViewWidth(320);
  ASSERT_FALSE(view.steeredTo.empty());
  EXPECT_EQ(view.steeredTo.back(), 960);
  EXPECT_EQ(controller.currentPage(), 3);

  PageController other;
  FakeView otherView(other);
  other.animateToPage(-2);  // there is no page before the first
  other.setViewWidth(300);
  ASSERT_FALSE(otherView.steeredTo.empty());
  EXPECT_EQ(otherView.steeredTo.back(), 0);
}

TEST(PageController, PagesThatComeAndGoKeepThePageOrTheLastOneLeft) {
  PageController controller;
  FakeView view(controller);
  // The view makes its pages anew for a new count and starts again at the first.
  int made = 0;
  const auto anew = [&] {
    ++made;
    controller.setContentX(0);
  };
  controller.setPageCount(2, anew);
  controller.setViewWidth(390);
  controller.setContentX(390);
  const struct { int count, page; } steps[] = {{3, 1}, {4, 1}, {2, 1}, {1, 0}, {3, 0}};
  for (const auto& step : steps) {
    controller.setPageCount(step.count, anew);
    EXPECT_EQ(controller.pageCount(), step.count);
    EXPECT_EQ(controller.currentPage(), step.page) << step.count;
    EXPECT_FALSE(controller.steering());
  }
  EXPECT_EQ(made, 1 + static_cast<int>(std::size(steps)));
  // The last page, then pages removed from under it.
  controller.setPageCount(4, anew);
  controller.setContentX(3 * 390);
  controller.setPageCount(2, anew);
  EXPECT_EQ(controller.currentPage(), 1);
  // The same number: the pages change in place, and nothing is steered.
  const size_t steered = view.steeredTo.size();
  controller.setPageCount(2, [&] { ++made; });
  EXPECT_EQ(made, 4 + static_cast<int>(std::size(steps)));
  EXPECT_EQ(view.steeredTo.size(), steered);
  EXPECT_EQ(controller.currentPage(), 1);
  controller.setPageCount(0, anew);
  EXPECT_EQ(controller.currentPage(), 0);
}

}  // namespace
}  // namespace sdkui
