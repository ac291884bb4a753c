#include "file_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "scratch_folder.h"

namespace tavrix {
namespace {

TEST(ReadFileBytes, GivesRawBytesOrNone) {
  ScratchFolder folder;
  const std::string bytes("a\r\n\0\xff", 5);
  EXPECT_EQ(readFileBytes(folder.write("file.txt", bytes)), bytes);
  EXPECT_EQ(readFileBytes(folder.write("empty.txt", "")), "");
  EXPECT_EQ(readFileBytes(folder.path("missing.txt")), std::nullopt);
  // A folder opens on some systems but can't be read; that must not throw.
  EXPECT_EQ(readFileBytes(folder.path("")), std::nullopt);
}

TEST(ReadFileBytes, GivesNoneForAFileLargerThanAsked) {
  ScratchFolder folder;
  // Larger than one read, so that the bound holds across reads.
  const std::string bytes(100000, 'x');
  const std::string path = folder.write("file.txt", bytes);
  EXPECT_EQ(readFileBytes(path, bytes.size()), bytes);
  EXPECT_EQ(readFileBytes(path, bytes.size() - 1), std::nullopt);
  EXPECT_EQ(readFileBytes(path, 10), std::nullopt);
}

}  // namespace
}  // namespace tavrix
