#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // The UI tests draw without a display; an explicit platform from the caller still wins.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
