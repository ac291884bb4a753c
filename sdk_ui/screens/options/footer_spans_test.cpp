// The footer's split into plain runs and address links.
#include "screens/options/footer_spans.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

namespace sdkui {
namespace {

TextSpan plain(const char* text) { return {QString::fromUtf8(text), false, false}; }
TextSpan link(const char* text) { return {QString::fromUtf8(text), true, true}; }

std::string describe(const TextSpans& spans) {
  std::string out;
  for (const TextSpan& span : spans) {
    out += (span.link ? "[" : "\"") + span.text.toStdString() + (span.link ? "] " : "\" ");
  }
  return out;
}

TEST(FooterSpans, AddressesBecomeLinksAndASentencesFullStopStaysPlain) {
  const struct {
    const char* text;
    TextSpans spans;
  } cases[] = {
      {"", {plain("")}},
      {"No address in this line, only words.", {plain("No address in this line, only words.")}},
      {"Read the rules at talvek.example/rules.",
       {plain("Read the rules at "), link("talvek.example/rules"), plain(".")}},
      {"Version 1.2 of the terms", {plain("Version "), link("1.2"), plain(" of the terms")}},
      {"See https://talvek.example/help?topic=menu&x=1 now",
       {plain("See "), link("https://talvek.example/help?topic=menu"), plain("&x=1 now")}},
      {"ftp://files.example and http://a.example.",
       {link("ftp://files.example"), plain(" and "), link("http://a.example"), plain(".")}},
      {"Terms: talvek.example/terms. Privacy: talvek.example/privacy",
       {plain("Terms: "), link("talvek.example/terms"), plain(". Privacy: "),
        link("talvek.example/privacy"), plain("")}},
      // A scheme without an address after it is plain text; the pattern finds what follows.
      {"https:// alone", {plain("https:// alone")}},
      {"go to https://x", {plain("go to https://x")}},
      // A dot needs an address character on each side.
      {"end. .start a. .b", {plain("end. .start a. .b")}},
      // Only ASCII letters count: the address starts after the last other letter.
      {"mañana.example", {plain("mañ"), link("ana.example"), plain("")}},
      // Letters before a scheme belong to no address: the match starts at the scheme.
      {"xhttps://a.b", {plain("x"), link("https://a.b"), plain("")}},
      // Only one full stop goes back.
      {"a.b..", {link("a.b."), plain(".")}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(footerSpans(QString::fromUtf8(c.text)), c.spans)
        << c.text << "\n  got " << describe(footerSpans(QString::fromUtf8(c.text)));
  }
}

// The scan finds exactly what the pattern itself finds, here run by an ECMAScript matcher on short
// texts of the characters that matter.
TEST(FooterSpans, TheScanFindsWhatThePatternFinds) {
  const std::regex pattern(R"((?:(?:https?|ftp):\/\/)?[\w/\-?=%.]+\.[\w/\-?=%.]+)",
                           std::regex::ECMAScript);
  const std::string alphabet = "a1._/:hpstf -?=%&";
  std::mt19937 random(2024);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    // Schemes are rare among random letters: put one in now and then.
    if (round % 3 == 0) text.insert(text.size() / 2, round % 2 ? "https://" : "ftp://");
    std::vector<AddressMatch> expected;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
      expected.push_back({it->position(), it->position() + it->length()});
    }
    ASSERT_EQ(findAddresses(QString::fromStdString(text)), expected) << '"' << text << '"';
  }
}

TEST(FooterSpans, AVeryLongRunIsScannedInOnePass) {
  // Backtracking would try every start of the run against every dot: billions of steps.
  QString text = QStringLiteral(".") + QString(200000, u'a');
  EXPECT_EQ(footerSpans(text), (TextSpans{{text, false, false}}));
  text += QStringLiteral(".b");
  EXPECT_EQ(footerSpans(text), (TextSpans{{text, true, true}, {"", false, false}}));
}

}  // namespace
}  // namespace sdkui
