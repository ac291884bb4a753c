// A written file holds exactly what was written, whatever lay in a file of that name before,
// whether it is closed or left by a stop, and a device takes writes as well.
#include "text_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "diagnostics.h"
#include "scratch_folder.h"

namespace tavrix {
namespace {

TEST(TextFileTest, HoldsWhatWasWrittenOverAnEarlierFileOfTheName) {
  const ScratchFolder folder;
  std::ostringstream console;
  Diagnostics diagnostics(console, folder.path("log"));
  struct Case {
    const char* name;
    std::string before;  // none when empty
    bool closed;         // false: left as a stop leaves it
  };
  const std::string written = "new\ncontent";
  for (const Case& c :
       {Case{"fresh", "", true}, Case{"longer_before", std::string(70000, 'x'), true},
        Case{"shorter_before", "old", true},
        Case{"longer_before_left_by_a_stop", std::string(5000, 'y'), false}}) {
    if (!c.before.empty()) folder.write(c.name, c.before);
    {
      TextFile file(folder.path(c.name), "wb", diagnostics);
      ASSERT_TRUE(file.isOpen()) << c.name;
      file.write(written.substr(0, 4));
      file.write(written.substr(4));
      if (c.closed) file.close();
    }
    EXPECT_EQ(folder.read(c.name), written) << c.name;
  }
  TextFile device("/dev/null", "w", diagnostics);
  ASSERT_TRUE(device.isOpen());
  device.write(written);
  EXPECT_NO_THROW(device.close());
  EXPECT_FALSE(TextFile(folder.path("missing/folder/file"), "w", diagnostics).isOpen());
}

}  // namespace
}  // namespace tavrix
