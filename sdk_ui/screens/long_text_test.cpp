// Texts of a million characters from the host, on every kind of text the screens draw: headings,
// sub-headings, button titles, the options' footer of addresses, the upgrade form's agreement.
// Each is drawn and read as its first characters, and the screen goes on as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_host.h"
#include "widgets/drawn_text.h"

namespace sdkui {
namespace {

using testing::State;
using testing::TestHost;

// What a screen reader reads of `text`.
std::string readOf(const std::string& text) {
  return readText(QString::fromStdString(text)).toStdString();
}

std::string repeated(const std::string& piece, size_t n) {
  std::string text;
  text.reserve(piece.size() * n);
  for (size_t i = 0; i < n; ++i) text += piece;
  return text;
}

TEST(LongText, AMillionCharactersOfAnyHostTextAreDrawnAsTheirFirstCharacters) {
  constexpr size_t kMillion = 1 << 20;
  const std::string word(kMillion, 'W');
  const std::string address = "Terms at talvek.example/terms";
  const struct {
    const char* route;
    const char* type;
    State state;
    std::string read;  // a node that a screen reader reads then
  } screens[] = {
      {"/notice",
       "NoticeScreen",
       {{"heading", word}, {"subheading", repeated("Wwwwwww ", kMillion / 8)}, {"button1", word}},
       readOf(word)},
      {"/options",
       "OptionsScreen",
       {{"heading", "Menu"}, {"footer", repeated(address + " and ", kMillion / 34)}},
       "talvek.example/terms"},
      {"/legacyupgraderequest",
       "LegacyUpgradeRequestScreen",
       {{"heading", "Upgrade"}, {"submit", "Send"}, {"policy", "I accept [" + word + "]"}},
       // The link's end lies beyond the cut: the agreement reads as one plain text.
       readOf("I accept [" + word + "]")},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.route);
    TestHost::Options options;
    options.initialRoute = screen.route;
    TestHost host(options);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    ASSERT_EQ(host.sendState(screen.type, screen.state), Envelope::success({}));
    ASSERT_TRUE(host.waitFrame());
    EXPECT_TRUE(host.waitUntil([&] { return host.sees(screen.read.c_str()); }, 10));
    // A turn lays it all out again, and a short text after it shows as it does.
    host.setDisplay(844, 390);
    ASSERT_TRUE(host.waitFrame());
    host.sendState(screen.type, {{"heading", "Short again"}});
    EXPECT_TRUE(host.waitUntil([&] { return host.sees("Short again"); }, 10));
  }
}

}  // namespace
}  // namespace sdkui
