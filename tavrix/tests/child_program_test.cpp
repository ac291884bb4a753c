// Children started held and let go together run at the same time, as the tests of compiles at
// once need them to: each of them waits until all the others have begun.
#include "child_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace tavrix {
namespace {

TEST(ChildProgram, HeldChildrenLetGoTogetherRunAtOnce) {
  constexpr int kChildren = 3;
  ScratchFolder folder;
  std::vector<std::string> began;
  for (int k = 0; k < kChildren; ++k) began.push_back("began" + std::to_string(k));
  std::vector<std::unique_ptr<test_support::ChildProgram>> children;
  for (int k = 0; k < kChildren; ++k) {
    std::vector<std::string> words = {began[k]};
    for (int other = 0; other < kChildren; ++other) {
      if (other != k) words.push_back(began[other]);
    }
    children.push_back(std::make_unique<test_support::ChildProgram>(
        MEETING_PROGRAM, words, folder.path(""), "", "", /*held=*/true));
    ASSERT_TRUE(children.back()->started());
  }
  for (const auto& child : children) child->release();
  for (int k = 0; k < kChildren; ++k) {
    EXPECT_EQ(children[k]->wait(), 0) << "child " << k << " ran while the others were held";
  }
}

}  // namespace
}  // namespace tavrix
